// pintora-thumbnailer -s SIZE IN OUT: the picture of the drawing IN, scaled to
// fit SIZE x SIZE, as the PNG file OUT. File managers call it for every drawing
// they show, often on files from elsewhere, so it reads through the same
// checked reader as the program and fails with a message rather than guess.
#include "files/drawing_format.h"
#include "files/file_io.h"
#include "platform/png_files.h"

#include <charconv>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

constexpr int LargestThumbnail = 4096;
// A drawing is a prefix of at most 300 markers and a BMP of at most 2^27
// pixels at 4 bytes; anything longer is not one of ours.
constexpr std::size_t LargestDrawingFile = (std::size_t {1} << 29) + PrefixSize(MaxStoredMarkers);

int Fail(const char* format, const char* detail)
{
    std::fprintf(stderr, "pintora-thumbnailer: ");
    std::fprintf(stderr, format, detail);
    std::fprintf(stderr, "\n");
    return 1;
}

bool ParseSize(const char* text, int& size)
{
    const char* end = text + std::strlen(text);
    const auto [stop, error] = std::from_chars(text, end, size);
    return error == std::errc {} && stop == end && size > 0 && size <= LargestThumbnail;
}

} // namespace

int main(int argc, char* argv[])
{
    int size = 0;
    if (argc != 5 || std::strcmp(argv[1], "-s") != 0)
        return Fail("%s", "usage: pintora-thumbnailer -s SIZE IN OUT");
    if (!ParseSize(argv[2], size)) return Fail("size %s is not between 1 and 4096", argv[2]);
    const char* in = argv[3];
    const char* out = argv[4];

    FileBytes bytes;
    switch (ReadWholeFile(in, bytes, LargestDrawingFile + 1)) {
    case FileReadResult::Ok: break;
    case FileReadResult::TooLarge: return Fail("%s is too large for a drawing", in);
    default: return Fail("cannot read %s", in);
    }
    if (bytes.size() > LargestDrawingFile) return Fail("%s is too large for a drawing", in);

    ParsedDrawing drawing;
    if (ParseDrawingBytes(bytes.data(), bytes.size(), true, drawing) != ReadFault::None)
        return Fail("%s is not a drawing", in);
    const DecodedPicture& picture = drawing.picture;
    if (!WriteScaledPng(out, picture.width, picture.height, picture.pixels.data(), size))
        return Fail("cannot write %s", out);
    return 0;
}
