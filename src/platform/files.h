#pragma once

#include <cstdio>
#include <string>

// A file written beside its target and put in the target's place only when it
// is complete and on the disk, so that a failed save never costs the old file.
struct ReplacingFile {
    std::FILE* file = nullptr; // write here
    std::string temporaryPath;
    std::string targetPath;
};

// Creates the temporary file in the target's folder (with the target's
// permissions, or the usual ones for a new file); false when it cannot be made,
// or when the target exists and is no regular file or may not be written. A
// target that is a link is saved through: the file it points to is replaced.
bool BeginReplacingFile(const std::string& target, ReplacingFile& out);
// Flushes the file to the disk and renames it over the target; false, with the
// temporary file removed and the target untouched, when any step fails.
bool FinishReplacingFile(ReplacingFile& replacing);
// Closes and removes the temporary file; the target stays as it was.
void AbandonReplacingFile(ReplacingFile& replacing);
