#pragma once

#include "platform/types.h"

#include <string>

// Listing the current directory for the names that match a wildcard pattern,
// one match at a time. Plain POSIX, no Qt, so that tools and benchmarks can
// list folders without the windowing side.

struct FindRecord;
using HFIND = FindRecord*;

// One match: the host's full file name as the directory holds it (on Linux,
// usually UTF-8).
struct FIND_DATA {
    std::string name;
};

// Starts listing the current directory for ordinary files whose names match
// pattern ('*' any run, '?' one byte, letters in either case). Folders,
// hidden files (a leading '.'), devices and links that lead nowhere are
// skipped. Null when nothing matches or the directory cannot be read;
// otherwise the first match is in found and the caller ends with FindClose.
HFIND FindFirstFile(const char* pattern, FIND_DATA* found);
// The next match; FALSE when the listing is exhausted.
BOOL FindNextFile(HFIND find, FIND_DATA* found);
BOOL FindClose(HFIND find);
