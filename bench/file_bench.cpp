/*
 * Measures opening and saving a 4000 x 3000 drawing through the program's file routines, beside
 * plain stdio reads and writes of a file of the same size. main prepares the platform, the
 * document tables, WorkDC and the palette, then registers each case as an "ours" and a peer
 * benchmark. Every file sits in one temporary folder made on first use and removed at exit. The
 * peers take their byte counts from the files the "ours" benchmarks write (open.PTN, save.PTN), so
 * each peer relies on the "ours" benchmark of its case having run before it.
 */
#include "document/document.h"
#include "files/files.h"
#include "platform/testing.h"
#include "platform/win16.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

// Opening and saving a large drawing against reading and writing the same
// bytes with plain fread and fwrite: what the format costs beyond the disk.
// The save is the file routines (conversion, thumbnail, writing through a
// temporary file flushed to the disk); the rebuilds around it are measured
// with the rebuild itself.
namespace {

constexpr int Width = 4000;
constexpr int Height = 3000;

std::string Folder()
{
    // The static initialiser runs once, so every call returns the same folder and mkdtemp fills in
    // the XXXXXX only the first time.
    static const std::string folder = [] {
        char pattern[] = "/tmp/pintora-bench-XXXXXX";
        return std::string(mkdtemp(pattern));
    }();
    return folder;
}

void UseLargePicture()
{
    // 4000 * 3000 * 4 = 48,000,000 bytes, each set from its own index so the picture is not one
    // flat colour.
    std::vector<BYTE> bits(static_cast<std::size_t>(Width) * Height * 4);
    for (std::size_t i = 0; i < bits.size(); ++i)
        bits[i] = static_cast<BYTE>((i * 2654435761u) >> 24);
    HBITMAP picture = CreateBitmap(Width, Height, 1, 32, bits.data());
    // The new bitmap goes into WorkDC before the old DisplayBitmap is deleted, so WorkDC never
    // holds a deleted bitmap.
    SelectObject(WorkDC, picture);
    if (DisplayBitmap) DeleteObject(DisplayBitmap);
    DisplayBitmap = picture;
    MarkerCount = 300;
    // Markers go at (13i, 9i); the last, i = 299, lands at (3887, 2691), still inside the picture.
    for (int i = 0; i < MarkerCount; ++i) {
        MarkerTable[i] = {};
        MarkerTable[i].x = static_cast<std::int16_t>(i * 13);
        MarkerTable[i].y = static_cast<std::int16_t>(i * 9);
        MarkerTable[i].number = static_cast<std::int16_t>(i % 16);
    }
}

bool SavePicture(const std::string& path)
{
    // DisplayBitmap is swapped out of WorkDC for a 1 x 1 placeholder while it is converted and
    // written, then selected back before the placeholder is deleted.
    HBITMAP placeholder = CreateBitmap(1, 1, 1, 1, nullptr);
    SelectObject(WorkDC, placeholder);
    const DibBlock dib = BitmapToDib(DisplayBitmap);
    const bool written = WriteDrawingFile(path.c_str(), dib, true, DisplayBitmap);
    SelectObject(WorkDC, DisplayBitmap);
    DeleteObject(placeholder);
    return written;
}

long FileSize(const std::string& path)
{
    // The file must exist: the size comes from the end position after seeking there.
    std::FILE* file = std::fopen(path.c_str(), "rb");
    std::fseek(file, 0, SEEK_END);
    const long size = std::ftell(file);
    std::fclose(file);
    return size;
}

void OpenOurs(benchmark::State& state)
{
    const std::string path = Folder() + "/open.PTN";
    UseLargePicture();
    // The drawing is written once before timing; every iteration then reads the same file.
    if (!SavePicture(path)) state.SkipWithError("could not write the drawing");
    for (auto _ : state) {
        // ReadDrawingFile takes its path from the FileName global, so the path is copied in on
        // each iteration.
        std::snprintf(FileName, sizeof FileName, "%s", path.c_str());
        if (!ReadDrawingFile(true)) state.SkipWithError("could not read the drawing");
        benchmark::ClobberMemory();
    }
    state.counters["goal"] = 2.0;
}

void OpenPeer(benchmark::State& state)
{
    const std::string path = Folder() + "/open.PTN";
    // open.PTN is the file OpenOurs wrote.
    const auto size = static_cast<std::size_t>(FileSize(path));
    for (auto _ : state) {
        // A reader keeps what it read: the bytes go to fresh memory each time.
        const auto bytes = std::make_unique_for_overwrite<char[]>(size);
        std::FILE* file = std::fopen(path.c_str(), "rb");
        const std::size_t read = std::fread(bytes.get(), 1, size, file);
        std::fclose(file);
        benchmark::DoNotOptimize(read);
        benchmark::ClobberMemory();
    }
}

void SaveOurs(benchmark::State& state)
{
    UseLargePicture();
    const std::string path = Folder() + "/save.PTN";
    // Each iteration overwrites the same save.PTN, whose size SavePeer later copies.
    for (auto _ : state)
        if (!SavePicture(path)) state.SkipWithError("could not write the drawing");
    state.counters["goal"] = 2.0;
}

// The same bytes written and, as a save must, flushed to the disk.
void SavePeer(benchmark::State& state, bool flush)
{
    const std::string path = Folder() + "/save.PTN";
    const std::vector<char> bytes(static_cast<std::size_t>(FileSize(path)), 7);
    for (auto _ : state) {
        // A separate peer.bin leaves save.PTN, whose size set the buffer, untouched.
        std::FILE* file = std::fopen((Folder() + "/peer.bin").c_str(), "wb");
        std::fwrite(bytes.data(), 1, bytes.size(), file);
        // fflush hands the stdio buffer to the kernel first; without it fsync would miss the bytes
        // still held in the buffer.
        std::fflush(file);
        if (flush) fsync(fileno(file));
        std::fclose(file);
        benchmark::ClobberMemory();
    }
}

} // namespace

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    TestStartPlatform();
    if (!AllocateDocumentTables()) return 1;
    WorkDC = CreateCompatibleDC(nullptr);
    // The palette is set from the defaults before any drawing is saved.
    for (int i = 0; i < PaletteSize; ++i)
        Palette[i] = DefaultPalette[i];

    const auto ms = [](benchmark::internal::Benchmark* b) {
        b->Unit(benchmark::kMillisecond)->UseRealTime();
    };
    ms(benchmark::RegisterBenchmark("open 4000 x 3000 drawing|ours", OpenOurs));
    ms(benchmark::RegisterBenchmark("open 4000 x 3000 drawing|fread of the bytes", OpenPeer));
    ms(benchmark::RegisterBenchmark("save 4000 x 3000 drawing|ours", SaveOurs));
    ms(benchmark::RegisterBenchmark("save 4000 x 3000 drawing|fwrite of the bytes",
        [](benchmark::State& s) { SavePeer(s, false); }));
    ms(benchmark::RegisterBenchmark("save 4000 x 3000 drawing, flushed|ours", SaveOurs));
    ms(benchmark::RegisterBenchmark(
        "save 4000 x 3000 drawing, flushed|fwrite and fsync of the bytes",
        [](benchmark::State& s) { SavePeer(s, true); }));

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // The shell removes the temporary folder and all the files the benchmarks wrote.
    std::system(("rm -rf '" + Folder() + "'").c_str());
    return 0;
}
