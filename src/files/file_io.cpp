#include "files/file_io.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

template<typename Transfer> std::uint32_t Chunked(std::uint32_t byteCount, Transfer transfer)
{
    std::uint32_t done = 0;
    while (byteCount - done > ChunkSize) {
        if (transfer(done, ChunkSize) != ChunkSize) return 0;
        done += ChunkSize;
    }
    const std::uint32_t rest = byteCount - done;
    if (rest != 0 && transfer(done, rest) != rest) return 0;
    return byteCount;
}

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

// The mode a new file gets: the old file's, or what the umask allows.
mode_t ModeFor(const std::string& path)
{
    struct stat old { };
    if (stat(path.c_str(), &old) == 0) return old.st_mode & 07777;
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

} // namespace

std::uint32_t ReadChunked(std::FILE* file, void* destination, std::uint32_t byteCount)
{
    auto* out = static_cast<std::uint8_t*>(destination);
    return Chunked(byteCount, [&](std::uint32_t offset, std::uint32_t count) {
        return static_cast<std::uint32_t>(std::fread(out + offset, 1, count, file));
    });
}

std::uint32_t WriteChunked(std::FILE* file, const void* source, std::uint32_t byteCount)
{
    const auto* in = static_cast<const std::uint8_t*>(source);
    return Chunked(byteCount, [&](std::uint32_t offset, std::uint32_t count) {
        return static_cast<std::uint32_t>(std::fwrite(in + offset, 1, count, file));
    });
}

FileReadResult ReadWholeFile(
    const std::string& path, std::vector<std::uint8_t>& out, std::size_t limit)
{
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return FileReadResult::CannotOpen;
    struct stat info { };
    if (fstat(fileno(file), &info) != 0 || !S_ISREG(info.st_mode)) {
        std::fclose(file);
        return FileReadResult::CannotOpen;
    }
    const auto size = static_cast<std::uint64_t>(info.st_size);
    const std::uint64_t wanted = std::min<std::uint64_t>(size, limit);
    if (wanted > UINT32_MAX / 2) {
        std::fclose(file);
        return FileReadResult::TooLarge;
    }
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(wanted));
    const auto count = static_cast<std::uint32_t>(wanted);
    const bool complete = count == 0 || ReadChunked(file, bytes.data(), count) == count;
    std::fclose(file);
    if (!complete) return FileReadResult::ReadError;
    out = std::move(bytes);
    return FileReadResult::Ok;
}

bool WriteFileReplacing(const std::string& path, const std::vector<ByteRange>& parts)
{
    if (path.empty()) return false;
    // The temporary file lies in the target's folder so that the rename is
    // atomic and never crosses file systems.
    std::string temporary = FolderOf(path) + "/." + NameOf(path) + ".XXXXXX";
    const int fd = mkstemp(temporary.data());
    if (fd < 0) return false;
    std::FILE* file = fdopen(fd, "wb");
    if (!file) {
        close(fd);
        unlink(temporary.c_str());
        return false;
    }
    bool ok = fchmod(fd, ModeFor(path)) == 0;
    for (const ByteRange& part : parts)
        ok = ok && part.length <= UINT32_MAX
            && WriteChunked(file, part.data, static_cast<std::uint32_t>(part.length))
                == part.length;
    ok = ok && std::fflush(file) == 0 && fsync(fd) == 0;
    ok = std::fclose(file) == 0 && ok;
    ok = ok && rename(temporary.c_str(), path.c_str()) == 0;
    if (!ok) {
        unlink(temporary.c_str());
        return false;
    }
    // The new name itself reaches the disk with its folder.
    const int folder = open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY);
    if (folder >= 0) {
        fsync(folder);
        close(folder);
    }
    return true;
}
