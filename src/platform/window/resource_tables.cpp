/*
 * Keeps the menu, accelerator and string tables the program registers, answers lookups on them,
 * and reports the program's own file path. Menu and accelerator tables are keyed by lower-cased
 * name, so a lookup matches any case. Only the pointer and count are kept, so the registered
 * arrays must stay alive for as long as they are looked up.
 */
#include "platform/window/resource_tables.h"
#include "platform/internal/copy_text.h"

#include <QCoreApplication>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>

namespace {

std::string lowerCase(const char* name)
{
    // A null name becomes the empty key.
    std::string result(name ? name : "");
    for (char& c : result)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return result;
}

template<typename T> struct Table {
    const T* entries = nullptr;
    int count = 0;
};

std::map<std::string, Table<MenuTemplate>> menus;
std::map<std::string, Table<ACCEL>> accelerators;
std::map<UINT, const char*> strings;

} // namespace

// Registering a name again replaces the earlier table.
void RegisterMenuResource(const char* name, const MenuTemplate* bar, int count)
{
    menus[lowerCase(name)] = {bar, count};
}

void RegisterAcceleratorResource(const char* name, const ACCEL* entries, int count)
{
    accelerators[lowerCase(name)] = {entries, count};
}

void RegisterStringResources(const StringResource* table, int count)
{
    // A repeated id keeps the text registered last.
    for (int i = 0; i < count; ++i)
        strings[table[i].id] = table[i].text;
}

const MenuTemplate* FindMenuResource(const char* name, int* count)
{
    const auto found = menus.find(lowerCase(name));
    if (found == menus.end()) return nullptr;
    *count = found->second.count;
    return found->second.entries;
}

const ACCEL* FindAcceleratorResource(const char* name, int* count)
{
    const auto found = accelerators.find(lowerCase(name));
    if (found == accelerators.end()) return nullptr;
    *count = found->second.count;
    return found->second.entries;
}

int LoadString(HINSTANCE, UINT id, char* buffer, int size)
{
    const auto found = strings.find(id);
    // An unknown id, or one registered with null text, leaves an empty string in any usable buffer
    // and returns 0.
    if (found == strings.end() || !found->second) {
        if (buffer && size > 0) buffer[0] = '\0';
        return 0;
    }
    return CopyText(found->second, buffer, size);
}

int GetModuleFileName(HINSTANCE, char* buffer, int size)
{
    std::string path;
    // Qt's answer comes first. Without an application object, or when it is empty, the link under
    // /proc is read instead, and a failed read leaves the path empty.
    if (QCoreApplication::instance()) path = QCoreApplication::applicationFilePath().toStdString();
    if (path.empty()) {
        std::error_code error;
        path = std::filesystem::read_symlink("/proc/self/exe", error).string();
    }
    return CopyText(path, buffer, size);
}
