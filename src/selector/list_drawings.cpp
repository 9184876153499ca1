/*
 * Collects the names of the current folder's .PTN files and sorts them byte by byte.
 */
#include "platform/find_files.h"
#include "selector/selector_parts.h"

#include <algorithm>

std::vector<std::string> ListDrawings()
{
    std::vector<std::string> names;
    FIND_DATA found;
    HFIND find = FindFirstFile("*.PTN", &found);
    // A failed search returns an empty list, which OpenDrawingSelector reports as no drawings.
    if (!find) return names;
    do {
        // The first match comes from FindFirstFile, so it is stored before FindNextFile is called.
        names.push_back(found.name);
    } while (FindNextFile(find, &found));
    FindClose(find);
    // std::string compares as unsigned bytes: "10.PTN" < "2.PTN" < "B.PTN" < "a.PTN".
    std::sort(names.begin(), names.end());
    return names;
}
