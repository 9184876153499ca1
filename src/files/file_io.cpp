/*
 * Moves whole files and byte ranges through stdio in 32,768-byte pieces. ReadWholeFile checks and
 * caps the size, then fills an uninitialised buffer through ReadChunked. WriteFileReplacing
 * streams its ranges through WriteChunked into the platform's replacing file.
 */
#include "files/file_io.h"

#include "platform/files.h"

#include <algorithm>
#include <filesystem>
#include <new>

namespace {

// Calls transfer(offset, count) for a full chunk while more than one chunk remains, then once for
// the rest, and any short transfer returns 0. Example: 70,000 bytes go as 32,768, 32,768 and
// 4,464. Zero bytes makes no call and returns 0, which equals byteCount.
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

FileReadResult ReadWholeFile(const std::string& path, FileBytes& out, std::size_t limit)
{
    std::error_code error;
    // Folders, missing paths and sizes that cannot be read all come back as CannotOpen.
    if (!std::filesystem::is_regular_file(path, error)) return FileReadResult::CannotOpen;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    std::FILE* file = error ? nullptr : std::fopen(path.c_str(), "rb");
    if (!file) return FileReadResult::CannotOpen;
    const std::uint64_t wanted = std::min<std::uint64_t>(size, limit);
    // The count must fit the 32-bit chunk routines with room to spare, and a failed allocation is
    // reported the same way.
    if (wanted > UINT32_MAX / 2) {
        std::fclose(file);
        return FileReadResult::TooLarge;
    }
    FileBytes bytes;
    try {
        bytes.resize(static_cast<std::size_t>(wanted));
    } catch (const std::bad_alloc&) {
        std::fclose(file);
        return FileReadResult::TooLarge;
    }
    const auto count = static_cast<std::uint32_t>(wanted);
    // A file that shrank since its size was taken reads short and becomes ReadError; `out` changes
    // only on Ok.
    const bool complete = count == 0 || ReadChunked(file, bytes.data(), count) == count;
    std::fclose(file);
    if (!complete) return FileReadResult::ReadError;
    out = std::move(bytes);
    return FileReadResult::Ok;
}

bool WriteFileReplacing(const std::string& path, const std::vector<ByteRange>& parts)
{
    ReplacingFile replacing;
    if (!BeginReplacingFile(path, replacing)) return false;
    for (const ByteRange& part : parts) {
        if (part.length > UINT32_MAX
            || WriteChunked(replacing.file, part.data, static_cast<std::uint32_t>(part.length))
                != part.length) {
            AbandonReplacingFile(replacing);
            return false;
        }
    }
    return FinishReplacingFile(replacing);
}
