#include "platform/outside.h"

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

BOOL ChooseFile(OPENFILENAME* request, bool save)
{
    if (!request || !request->lpstrFile || request->nMaxFile == 0) return FALSE;
    if (!Outside().chooseFile(*request, save)) return FALSE;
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
