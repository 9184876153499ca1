#include "platform/files.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string FolderOf(const std::string& path)
{
    const std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// Where a save of `target` lands: the target itself, or the file a link
// points to, so that the link stays. A target that exists but is no regular
// file, or that the user may not write, is refused: renaming over it would
// replace it all the same, since that asks only for the folder's permission.
bool ResolveTarget(const std::string& target, std::string& destination)
{
    struct stat link { };
    if (lstat(target.c_str(), &link) != 0) {
        destination = target; // a new file, if its folder allows
        return errno == ENOENT;
    }
    struct stat file { };
    if (stat(target.c_str(), &file) != 0 || !S_ISREG(file.st_mode)) return false;
    if (faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0) return false;
    if (!S_ISLNK(link.st_mode)) {
        destination = target;
        return true;
    }
    char* resolved = realpath(target.c_str(), nullptr);
    if (!resolved) return false;
    destination = resolved;
    std::free(resolved);
    return true;
}

mode_t ModeFor(const std::string& path)
{
    struct stat old { };
    if (stat(path.c_str(), &old) == 0) return old.st_mode & 07777;
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

} // namespace

bool BeginReplacingFile(const std::string& target, ReplacingFile& out)
{
    std::string destination;
    if (target.empty() || !ResolveTarget(target, destination)) return false;
    // Beside the destination, so that the rename is atomic and never crosses
    // file systems; a short name of its own, since the destination's name may
    // already be as long as a name can be.
    std::string temporary = FolderOf(destination) + "/.pintora-XXXXXX";
    const int fd = mkstemp(temporary.data());
    if (fd < 0) return false;
    std::FILE* file = fchmod(fd, ModeFor(destination)) == 0 ? fdopen(fd, "wb") : nullptr;
    if (!file) {
        close(fd);
        unlink(temporary.c_str());
        return false;
    }
    out = {file, temporary, destination};
    return true;
}

bool FinishReplacingFile(ReplacingFile& replacing)
{
    if (!replacing.file) return false;
    bool ok = std::fflush(replacing.file) == 0 && fsync(fileno(replacing.file)) == 0;
    ok = std::fclose(replacing.file) == 0 && ok;
    replacing.file = nullptr;
    ok = ok && rename(replacing.temporaryPath.c_str(), replacing.targetPath.c_str()) == 0;
    if (!ok) {
        unlink(replacing.temporaryPath.c_str());
        return false;
    }
    // The new name reaches the disk with its folder.
    const int folder = open(FolderOf(replacing.targetPath).c_str(), O_RDONLY | O_DIRECTORY);
    if (folder >= 0) {
        fsync(folder);
        close(folder);
    }
    return true;
}

void AbandonReplacingFile(ReplacingFile& replacing)
{
    if (replacing.file) std::fclose(replacing.file);
    replacing.file = nullptr;
    if (!replacing.temporaryPath.empty()) unlink(replacing.temporaryPath.c_str());
}
