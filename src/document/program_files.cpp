#include "document/handles.h"

#include <algorithm>

// The executable's path can be as long as the system allows, so the buffer
// grows until the whole path fits; then the name replaces everything after
// the last '/'. A module path without a folder leaves the bare name.
std::string HelpFilePath(const char* fileName, HINSTANCE instance)
{
    std::string path(256, '\0');
    for (;;) {
        const int length = GetModuleFileName(instance, path.data(), static_cast<int>(path.size()));
        if (length < static_cast<int>(path.size()) - 1) {
            path.resize(static_cast<std::size_t>(std::max(length, 0)));
            break;
        }
        path.resize(path.size() * 2);
    }
    const std::size_t slash = path.find_last_of('/');
    path.erase(slash == std::string::npos ? 0 : slash + 1);
    return path + fileName;
}
