#pragma once

#include "graphics/image.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

// Plain file transfers beneath the drawing files; no platform, no document.

// Transfers byteCount bytes in pieces of 32,768; byteCount on complete
// transfer, 0 otherwise.
std::uint32_t ReadChunked(std::FILE* file, void* destination, std::uint32_t byteCount);
std::uint32_t WriteChunked(std::FILE* file, const void* source, std::uint32_t byteCount);
inline constexpr std::uint32_t ChunkSize = 32768;

enum class FileReadResult { Ok, CannotOpen, TooLarge, ReadError };
// A file's bytes; not cleared before the read fills them.
using FileBytes = std::vector<std::uint8_t, gfx::UninitialisedAllocator<std::uint8_t>>;
// The whole file, or its first `limit` bytes.
FileReadResult ReadWholeFile(const std::string& path, FileBytes& out, std::size_t limit = SIZE_MAX);

struct ByteRange {
    const std::uint8_t* data;
    std::size_t length;
};
// Writes the parts one after another into a new file beside `path` and renames
// it over `path` only when everything was written and flushed to the disk, so
// a failure leaves any previous file as it was and no partial file behind.
bool WriteFileReplacing(const std::string& path, const std::vector<ByteRange>& parts);
