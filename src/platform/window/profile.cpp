/*
 * Reads and writes named values in an INI-style profile file under the user's configuration
 * folder, keeping the file as a list of lines. Every call reads the whole file, finds the first
 * section header matching by name without regard to case, and within it the first matching key
 * line. Writes change, insert or remove single lines and then replace the whole file through a
 * temporary one. Nothing is read or written until SetProfileFile has given a non-empty name.
 */
#include "platform/internal/copy_text.h"
#include "platform/resources.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

// The profile is a small INI file kept line by line, so that a write changes
// only the line it means and leaves every other byte as it was.
namespace {

using Lines = std::vector<std::string>;

std::string& profileName()
{
    static std::string name;
    return name;
}

std::filesystem::path profilePath()
{
    // XDG_CONFIG_HOME when set and not empty, else HOME/.config, else .config under the current
    // folder.
    const char* config = std::getenv("XDG_CONFIG_HOME");
    std::filesystem::path folder;
    if (config && *config) {
        folder = config;
    } else {
        const char* home = std::getenv("HOME");
        folder = std::filesystem::path(home ? home : ".") / ".config";
    }
    return folder / profileName();
}

std::string trimmed(const std::string& text)
{
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    const auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

bool sameName(const std::string& a, const std::string& b)
{
    // Case-insensitive, and names of different lengths never match.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x))
            == std::tolower(static_cast<unsigned char>(y));
    });
}

Lines readLines(const std::filesystem::path& path)
{
    Lines lines;
    // A missing or unreadable file reads as no lines, so later writes create it.
    std::ifstream file(path, std::ios::binary);
    std::string line;
    while (std::getline(file, line)) {
        // Strips the carriage return of CRLF lines.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

std::optional<std::string> sectionOf(const std::string& line)
{
    const std::string text = trimmed(line);
    // "[ Fonts ]" gives "Fonts"; any other line is no header.
    if (text.size() < 2 || text.front() != '[' || text.back() != ']') return std::nullopt;
    return trimmed(text.substr(1, text.size() - 2));
}

std::optional<std::string> keyOf(const std::string& line)
{
    const auto equals = line.find('=');
    const std::string text = trimmed(line);
    // Lines without '=', blank lines and lines starting with ';' or '#' have no key; the key is
    // what comes before the first '=', trimmed.
    if (equals == std::string::npos || text.empty() || text[0] == ';' || text[0] == '#')
        return std::nullopt;
    return trimmed(line.substr(0, equals));
}

// The lines [first, last) that belong to the section (after its header); first = 0 when missing.
std::pair<std::size_t, std::size_t> findSection(const Lines& lines, const std::string& section)
{
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const auto name = sectionOf(lines[i]);
        if (!name || !sameName(*name, section)) continue;
        std::size_t end = i + 1;
        while (end < lines.size() && !sectionOf(lines[end]))
            ++end;
        return {i + 1, end};
    }
    // A found section always starts at 1 or later, because its header comes first, so 0 can mark a
    // missing one.
    return {0, 0};
}

// The line of key within range, or NoLine.
constexpr std::size_t NoLine = static_cast<std::size_t>(-1);
std::size_t findKey(
    const Lines& lines, std::pair<std::size_t, std::size_t> range, const std::string& key)
{
    for (std::size_t i = range.first; i < range.second; ++i)
        if (const auto name = keyOf(lines[i]); name && sameName(*name, key)) return i;
    return NoLine;
}

// Writes beside the file and renames over it, so a failed write leaves the old profile whole.
bool writeLines(const std::filesystem::path& path, const Lines& lines)
{
    std::error_code error;
    // A failure here is not checked; the open below fails then instead.
    std::filesystem::create_directories(path.parent_path(), error);
    std::string text;
    for (const std::string& line : lines)
        text += line + '\n';
    // The process id keeps two programs writing the same profile from sharing a temporary file.
    const std::string temporary = path.string() + "." + std::to_string(getpid()) + ".tmp";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) return false;
    std::size_t written = 0;
    while (written < text.size()) {
        const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n <= 0) break;
        written += static_cast<std::size_t>(n);
    }
    // The data is flushed to disk before the rename, so the new file is complete when it takes the
    // old one's name.
    const bool complete = written == text.size() && ::fsync(fd) == 0;
    ::close(fd);
    if (!complete || std::rename(temporary.c_str(), path.c_str()) != 0) {
        std::filesystem::remove(temporary, error);
        return false;
    }
    return true;
}

} // namespace

void SetProfileFile(const char* name)
{
    profileName() = name ? name : "";
}

int GetProfileString(
    const char* section, const char* key, const char* fallback, char* buffer, int size)
{
    const std::string otherwise = fallback ? fallback : "";
    // Without a section or a profile name the fallback is copied.
    if (!section || profileName().empty()) return CopyText(otherwise, buffer, size);
    const Lines lines = readLines(profilePath());
    const auto range = findSection(lines, section);
    if (!key) {
        // Every key of the section, each ended by a NUL, the list by one more.
        std::string list;
        for (std::size_t i = range.first; i < range.second; ++i)
            if (const auto name = keyOf(lines[i])) list += *name + '\0';
        if (!buffer || size < 2) return 0;
        // The list is cut so both final NULs fit: keys "a" and "b" make "a\0b\0" (4 chars), and a
        // size of 4 keeps only "a\0" plus the two NULs, returning 2.
        const int count = std::min(static_cast<int>(list.size()), size - 2);
        std::memcpy(buffer, list.data(), static_cast<std::size_t>(count));
        buffer[count] = '\0';
        buffer[count + 1] = '\0';
        return count;
    }
    const std::size_t line = findKey(lines, range, key);
    if (line == NoLine) return CopyText(otherwise, buffer, size);
    const std::string& text = lines[line];
    // The value is everything after the first '=', untrimmed: "Size = 12" gives " 12".
    return CopyText(text.substr(text.find('=') + 1), buffer, size);
}

BOOL WriteProfileString(const char* section, const char* key, const char* value)
{
    if (!section || profileName().empty()) return FALSE;
    const std::filesystem::path path = profilePath();
    Lines lines = readLines(path);
    auto range = findSection(lines, section);
    const bool sectionExists = range.first != 0;
    if (!key) {
        // A null key removes the section's header and all its lines; the file is written even when
        // there was no such section.
        if (sectionExists)
            lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(range.first - 1),
                lines.begin() + static_cast<std::ptrdiff_t>(range.second));
        return writeLines(path, lines) ? TRUE : FALSE;
    }
    const std::size_t line = sectionExists ? findKey(lines, range, key) : NoLine;
    if (!value) {
        // A null value removes just that key's line.
        if (line != NoLine) lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(line));
        return writeLines(path, lines) ? TRUE : FALSE;
    }
    const std::string entry = std::string(key) + "=" + value;
    if (line != NoLine) {
        lines[line] = entry;
    } else if (sectionExists) {
        std::size_t at = range.second;
        // A new key goes after the section's last non-blank line, so blank lines before the next
        // header stay between them.
        while (at > range.first && trimmed(lines[at - 1]).empty())
            --at;
        lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(at), entry);
    } else {
        // A new section is appended at the end, after one blank line unless the file already ends
        // with one.
        if (!lines.empty() && !trimmed(lines.back()).empty()) lines.emplace_back();
        std::string header = "[";
        header += section;
        header += ']';
        lines.push_back(header);
        lines.push_back(entry);
    }
    return writeLines(path, lines) ? TRUE : FALSE;
}
