#include "pictures.h"

#include "canvas/canvas.h"
#include "canvas/show_where.h"
#include "document/document.h"
#include "graphics/raster.h"
#include "platform/testing.h"
#include "platform/win16.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>
#include <vector>

// What a fill costs the child: the whole displayed picture rebuilt by the
// program's own RescaleView through the platform — a copy of the clean
// picture, every recorded fill replayed, and one stretch to the zoom. The peer
// is memcpy of the bytes the rebuild must copy and write at the least: the
// copy, the pixels the fills change, and the scaled picture.
namespace {

struct Drawing {
    gfx::Image clean;
    std::vector<bench::Point> markers; // all filled
    std::vector<bench::Point> freeFills;
};

COLORREF FillColour(std::size_t i)
{
    return DefaultPalette[1 + i % (PaletteSize - 2)];
}

// The title drawing with its eleven areas filled and 589 free fills spread
// over every part of the picture that is not outline.
Drawing TitleDrawing()
{
    Drawing drawing;
    LoadTitleDrawing();
    drawing.clean = *TestBitmapImage(CleanBitmap);
    for (int i = 0; i < MarkerCount; ++i)
        drawing.markers.push_back({MarkerTable[i].x, MarkerTable[i].y});
    for (std::size_t step = 0; drawing.freeFills.size() < 589; step += 7919) {
        const int x = static_cast<int>(step % 528);
        const int y = static_cast<int>(step / 528 % 225);
        if (drawing.clean.pixel(x, y) != gfx::Black) drawing.freeFills.push_back({x, y});
    }
    return drawing;
}

// 2000 x 2000 with 400 cells: 300 numbered, the other 100 filled three times each.
Drawing GridDrawing()
{
    Drawing drawing;
    std::vector<bench::Point> seeds;
    drawing.clean = bench::grid(2000, 20, 20, seeds);
    drawing.markers.assign(seeds.begin(), seeds.begin() + 300);
    for (int round = 0; round < 3; ++round)
        drawing.freeFills.insert(drawing.freeFills.end(), seeds.begin() + 300, seeds.end());
    return drawing;
}

void MakeCurrent(const Drawing& drawing)
{
    const gfx::Image& picture = drawing.clean;
    HDC screen = GetDC(nullptr);
    HBITMAP clean = CreateCompatibleBitmap(screen, picture.width(), picture.height());
    ReleaseDC(nullptr, screen);
    std::vector<BYTE> bits;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const gfx::Colour c = picture.pixel(x, y);
            bits.insert(bits.end(),
                {static_cast<BYTE>(gfx::blueOf(c)), static_cast<BYTE>(gfx::greenOf(c)),
                    static_cast<BYTE>(gfx::redOf(c)), 0});
        }
    SetBitmapBits(clean, static_cast<DWORD>(bits.size()), bits.data());
    DeleteObject(CleanBitmap);
    CleanBitmap = clean;

    const auto record = [](AreaMarker& r, bench::Point p, std::size_t i) {
        r = {};
        r.x = static_cast<std::int16_t>(p.x);
        r.y = static_cast<std::int16_t>(p.y);
        r.filled = 1;
        r.fillColour = FillColour(i);
    };
    MarkerCount = static_cast<std::int16_t>(drawing.markers.size());
    for (std::size_t i = 0; i < drawing.markers.size(); ++i)
        record(MarkerTable[i], drawing.markers[i], i);
    FreeFillCount = static_cast<std::int16_t>(drawing.freeFills.size());
    for (std::size_t i = 0; i < drawing.freeFills.size(); ++i)
        record(FreeFillTable[i], drawing.freeFills[i], MarkerCount + i);
}

// Bytes the fills change, counted by replaying them on the raster module alone.
std::size_t FilledBytes(const Drawing& drawing)
{
    gfx::Image picture = drawing.clean;
    long pixels = 0;
    std::size_t i = 0;
    for (const auto* points : {&drawing.markers, &drawing.freeFills})
        for (const bench::Point& p : *points) {
            pixels += gfx::floodFillSurface(
                picture, p.x, p.y, picture.pixel(p.x, p.y), FillColour(i++));
        }
    return static_cast<std::size_t>(pixels) * 4;
}

void Register(const std::string& name, Drawing (*make)(), int zoom)
{
    benchmark::RegisterBenchmark((name + "|ours").c_str(),
        [make, zoom](benchmark::State& state) {
            MakeCurrent(make());
            ZoomPercent = static_cast<std::int16_t>(zoom);
            RescaleView(RebuildOnly);
            for (auto _ : state) {
                RescaleView(RebuildOnly);
                benchmark::ClobberMemory();
            }
            state.counters["goal"] = 3.0;
        })
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();

    benchmark::RegisterBenchmark((name + "|memcpy of bytes copied and written").c_str(),
        [make, zoom](benchmark::State& state) {
            const Drawing drawing = make();
            const std::size_t full
                = static_cast<std::size_t>(drawing.clean.width()) * drawing.clean.height() * 4;
            const std::size_t scaled
                = static_cast<std::size_t>(MulDiv(drawing.clean.width(), zoom, 100))
                * MulDiv(drawing.clean.height(), zoom, 100) * 4;
            bench::CopyBuffers copy(full + FilledBytes(drawing) + scaled);
            for (auto _ : state) {
                copy.copy();
                benchmark::ClobberMemory();
            }
        })
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
}

// What choosing a colour costs with Show Where on: the areas waiting for it
// found on the clean picture and the tinted block made from the shown one.
// The peer is the rebuild every fill already costs, on the same drawing with
// its markers unfilled and numbered round the palette.
void RegisterShowWhere(const std::string& name, Drawing (*make)(), int zoom)
{
    const auto prepare = [make, zoom] {
        MakeCurrent(make());
        for (int i = 0; i < MarkerCount; ++i) {
            MarkerTable[i].filled = 0;
            MarkerTable[i].number = static_cast<std::int16_t>(i % PaletteSize);
        }
        ZoomPercent = static_cast<std::int16_t>(zoom);
        RescaleView(RebuildOnly);
    };
    benchmark::RegisterBenchmark((name + "|ours").c_str(),
        [prepare](benchmark::State& state) {
            prepare();
            const gfx::Image& clean = *TestBitmapImage(CleanBitmap);
            const gfx::Image& display = *TestBitmapImage(DisplayBitmap);
            for (auto _ : state) {
                const WhereTint tint = TintOverMask(
                    display, clean.width(), clean.height(), WaitingAreaMask(clean, 3), Palette[3]);
                benchmark::DoNotOptimize(tint.pixels.bytes());
            }
        })
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark((name + "|the rebuild of one fill").c_str(),
        [prepare](benchmark::State& state) {
            prepare();
            for (auto _ : state) {
                RescaleView(RebuildOnly);
                benchmark::ClobberMemory();
            }
        })
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
}

} // namespace

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    TestStartPlatform();
    if (!AllocateDocumentTables()) return 1;
    for (int i = 0; i < PaletteSize; ++i)
        Palette[i] = DefaultPalette[i];

    for (int zoom : {100, 25, 400})
        Register(
            "program rebuild: title, 600 fills, " + std::to_string(zoom) + "%", TitleDrawing, zoom);
    Register("program rebuild: 2000 x 2000, 300 areas, 600 fills, 100%", GridDrawing, 100);
    for (int zoom : {100, 400})
        RegisterShowWhere("show where: title, " + std::to_string(zoom) + "%", TitleDrawing, zoom);
    RegisterShowWhere("show where: 2000 x 2000, 300 areas, 100%", GridDrawing, 100);

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
