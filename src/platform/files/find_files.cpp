#include "platform/find_files.h"

#include <dirent.h>
#include <sys/stat.h>

struct FindRecord {
    DIR* directory = nullptr;
    std::string pattern;
};

namespace {

char folded(char c)
{
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

// The old system's names had no case, so "*.PTN" must find "cat.ptn" too.
// Iterative with one remembered star: linear for the patterns we use.
bool matches(const char* pattern, const char* name)
{
    const char* star = nullptr;
    const char* resume = nullptr;
    while (*name) {
        if (*pattern == '*') {
            star = pattern++;
            resume = name;
        } else if (*pattern && (*pattern == '?' || folded(*pattern) == folded(*name))) {
            ++pattern;
            ++name;
        } else if (star) {
            pattern = star + 1;
            name = ++resume;
        } else {
            return false;
        }
    }
    while (*pattern == '*')
        ++pattern;
    return *pattern == '\0';
}

// The directory usually says what an entry is, which spares a stat per file in
// a large folder. Links and file systems that do not say are asked; stat
// follows links, so a link to a drawing counts and a broken one does not.
bool isOrdinaryFile(const dirent* entry)
{
    if (entry->d_type == DT_REG) return true;
    if (entry->d_type != DT_LNK && entry->d_type != DT_UNKNOWN) return false;
    struct stat info { };
    return stat(entry->d_name, &info) == 0 && S_ISREG(info.st_mode);
}

bool nextMatch(FindRecord* find, FIND_DATA* found)
{
    while (const dirent* entry = readdir(find->directory)) {
        const char* name = entry->d_name;
        if (name[0] == '.' || !matches(find->pattern.c_str(), name) || !isOrdinaryFile(entry))
            continue;
        found->name = name;
        return true;
    }
    return false;
}

} // namespace

HFIND FindFirstFile(const char* pattern, FIND_DATA* found)
{
    if (!pattern || !found) return nullptr;
    DIR* directory = opendir(".");
    if (!directory) return nullptr;
    auto* find = new FindRecord {directory, pattern};
    if (!nextMatch(find, found)) {
        FindClose(find);
        return nullptr;
    }
    return find;
}

BOOL FindNextFile(HFIND find, FIND_DATA* found)
{
    return find && found && nextMatch(find, found) ? TRUE : FALSE;
}

BOOL FindClose(HFIND find)
{
    if (!find) return FALSE;
    closedir(find->directory);
    delete find;
    return TRUE;
}
