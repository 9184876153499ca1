#include "platform/files.h"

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

std::string NameOf(const std::string& path)
{
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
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
    if (target.empty()) return false;
    // Beside the target, so that the rename is atomic and never crosses file systems.
    std::string temporary = FolderOf(target) + "/." + NameOf(target) + ".XXXXXX";
    const int fd = mkstemp(temporary.data());
    if (fd < 0) return false;
    std::FILE* file = fchmod(fd, ModeFor(target)) == 0 ? fdopen(fd, "wb") : nullptr;
    if (!file) {
        close(fd);
        unlink(temporary.c_str());
        return false;
    }
    out = {file, temporary, target};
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
