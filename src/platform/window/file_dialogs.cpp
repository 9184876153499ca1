#include "platform/outside.h"

#include <cstring>
#include <string>
#include <unistd.h>

namespace {

// The old dialogs leave the current directory in the folder the user went
// to; the drawing selector lists that folder next.
void FollowChosenFolder(const char* path)
{
    const std::string chosen = path;
    const std::size_t slash = chosen.find_last_of('/');
    if (slash == std::string::npos) return;
    const std::string folder = slash == 0 ? "/" : chosen.substr(0, slash);
    if (chdir(folder.c_str()) != 0) return; // the file's folder is gone: stay where we are
}

bool HasExtension(const std::string& path)
{
    const std::size_t slash = path.find_last_of('/');
    return path.find('.', slash == std::string::npos ? 0 : slash + 1) != std::string::npos;
}

// Qt's dialog adds the extension itself, before its overwrite question; this
// makes every world's answer end the same way.
bool AddExtension(OPENFILENAME& request)
{
    const std::string extension = ExtensionToAdd(request, request.nFilterIndex);
    const std::string chosen = request.lpstrFile;
    if (extension.empty() || HasExtension(chosen)) return true;
    const std::string named = chosen + "." + extension;
    if (named.size() >= request.nMaxFile) return false;
    std::memcpy(request.lpstrFile, named.c_str(), named.size() + 1);
    return true;
}

BOOL ChooseFile(OPENFILENAME* request, bool save)
{
    if (!request || !request->lpstrFile || request->nMaxFile == 0) return FALSE;
    if (!Outside().chooseFile(*request, save)) return FALSE;
    if (save && !AddExtension(*request)) return FALSE;
    FollowChosenFolder(request->lpstrFile);
    return TRUE;
}

} // namespace

BOOL GetOpenFileName(OPENFILENAME* request)
{
    return ChooseFile(request, false);
}

BOOL GetSaveFileName(OPENFILENAME* request)
{
    return ChooseFile(request, true);
}

std::vector<FileFilter> FileFiltersOf(const char* filterList)
{
    std::vector<FileFilter> filters;
    if (!filterList) return filters;
    for (const char* p = filterList; *p;) {
        FileFilter filter;
        filter.description = p;
        p += filter.description.size() + 1;
        filter.patterns = p;
        p += filter.patterns.size() + 1;
        filters.push_back(filter);
    }
    return filters;
}

std::string ExtensionToAdd(const OPENFILENAME& request, DWORD filterIndex)
{
    if (!request.lpstrDefExt) return {};
    if (request.lpstrDefExt[0]) return request.lpstrDefExt;
    const std::vector<FileFilter> filters = FileFiltersOf(request.lpstrFilter);
    if (filterIndex < 1 || filterIndex > filters.size()) return {};
    // The first pattern, "*.BMP" of "*.BMP; *.DIB"; a pattern such as "*.*" adds nothing.
    const std::string& patterns = filters[filterIndex - 1].patterns;
    const std::string first = patterns.substr(0, patterns.find_first_of("; "));
    if (first.size() < 3 || first.compare(0, 2, "*.") != 0) return {};
    const std::string extension = first.substr(2);
    return extension.find_first_of("*?.") == std::string::npos ? extension : std::string();
}
