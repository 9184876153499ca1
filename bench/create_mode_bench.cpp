#include "app/app.h"
#include "canvas/canvas.h"
#include "document/document.h"
#include "platform/scripted_world.h"
#include "platform/testing.h"
#include "platform/win16.h"
#include "resources/resource.h"
#include "validate/validate.h"

#include <benchmark/benchmark.h>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <vector>

// Create Mode through the program itself, on the platform (offscreen):
// validating a large line picture against OpenCV's labelling of the same
// picture, and one pencil move at 400 % against copying one screen row.
namespace {

constexpr int Width = 4000;
constexpr int Height = 3000;
constexpr int CellWidth = 40; // 100 x 50 = 5,000 white areas
constexpr int CellHeight = 60;

ScriptedWorld world;

// A grid of one-pixel outlines, each cell crossed by an open stroke that
// splits no area but gives most rows a second run, as drawings have.
std::vector<BYTE> LinePicture()
{
    std::vector<BYTE> bits(static_cast<std::size_t>(Width) * Height * 4, 0xFF);
    const auto black = [&](int x, int y) {
        std::memset(&bits[(static_cast<std::size_t>(y) * Width + x) * 4], 0, 4);
    };
    for (int y = 0; y < Height; ++y)
        for (int x = 0; x < Width; ++x) {
            const int cx = x % CellWidth, cy = y % CellHeight;
            if (cx == CellWidth - 1 || cy == CellHeight - 1) black(x, y);
            if (cy >= 10 && cy < 40 && cx == 5 + (cy - 10)) black(x, y);
        }
    return bits;
}

void UsePicture(int width, int height, const std::vector<BYTE>& bits)
{
    HDC screen = GetDC(nullptr);
    HBITMAP clean = CreateCompatibleBitmap(screen, width, height);
    ReleaseDC(nullptr, screen);
    SetBitmapBits(clean, static_cast<DWORD>(bits.size()), bits.data());
    DeleteObject(CleanBitmap);
    CleanBitmap = clean;
    MarkerCount = 0;
    FreeFillCount = 0;
    ZoomPercent = 100;
    RescaleView(RebuildAndRefresh);
}

// 300 markers, one in each of 300 cells spread over the picture: a valid
// drawing, so no message box interrupts the measurement.
void PlaceMarkers()
{
    MarkerCount = 0;
    for (int i = 0; i < MaxMarkers; ++i) {
        const int cell = i * 16 + 3;
        AreaMarker& marker = MarkerTable[MarkerCount++];
        marker = {};
        marker.x = static_cast<std::int16_t>((cell % 100) * CellWidth + 20);
        marker.y = static_cast<std::int16_t>((cell / 100) * CellHeight + 50);
        marker.number = static_cast<std::int16_t>(i % PaletteSize);
    }
}

void Validation(benchmark::State& state)
{
    UsePicture(Width, Height, LinePicture());
    PlaceMarkers();
    for (auto _ : state) {
        if (!ValidateDrawing()) state.SkipWithError("the drawing should be valid");
        benchmark::ClobberMemory();
    }
    state.counters["goal"] = 1.0;
}

void ConnectedComponents(benchmark::State& state)
{
    const std::vector<BYTE> bits = LinePicture();
    cv::Mat binary(Height, Width, CV_8UC1);
    for (int y = 0; y < Height; ++y)
        for (int x = 0; x < Width; ++x)
            binary.at<unsigned char>(y, x)
                = bits[(static_cast<std::size_t>(y) * Width + x) * 4] ? 255 : 0;
    cv::Mat labels;
    for (auto _ : state) {
        const int count = cv::connectedComponents(binary, labels, 4, CV_32S);
        benchmark::DoNotOptimize(count);
    }
}

constexpr int PencilSize = 2000;
constexpr int StrokeMoves = 1000;
constexpr int ScreenRowPixels = 1920;

// One iteration is one mouse move of a 1,000-move stroke with the left button
// held at 400 %: the pencil paints the pixel under the pointer each time.
void PencilMove(benchmark::State& state)
{
    UsePicture(PencilSize, PencilSize,
        std::vector<BYTE>(static_cast<std::size_t>(PencilSize) * PencilSize * 4, 0xFF));
    RescaleView(CMD_ZOOM_IN);
    RescaleView(CMD_ZOOM_IN);
    EditMode = ModePencil;
    RECT client;
    GetClientRect(CanvasWindow, &client);
    std::vector<POINT> stroke;
    for (int i = 0; i < StrokeMoves; ++i)
        stroke.push_back({i % client.right, (i * 7) % client.bottom});
    std::size_t next = 0;
    for (auto _ : state) {
        const POINT& p = stroke[next];
        next = (next + 1) % stroke.size();
        CanvasMouse(WM_MOUSEMOVE, MK_LBUTTON, p.x, p.y);
    }
    const POINT painted = ToPicture(stroke[0]);
    if (BitmapPixels(CleanBitmap)->pixel(painted.x, painted.y) != Palette[CurrentColour])
        state.SkipWithError("the stroke painted nothing");
    EditMode = ModeColouring;
}

void ScreenRowCopy(benchmark::State& state)
{
    std::vector<unsigned char> from(ScreenRowPixels * 4, 1), to(ScreenRowPixels * 4);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), from.size());
        benchmark::ClobberMemory();
    }
}

} // namespace

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    char config[] = "/tmp/pintora-bench-XXXXXX";
    setenv("XDG_CONFIG_HOME", mkdtemp(config), 1);
    TestStartPlatform();
    SetOutsideWorld(&world);
    if (!StartProgram(TestInstance(), nullptr, SW_SHOWNORMAL)) return 1;
    // Measured on one thread, as validation runs.
    cv::setNumThreads(1);

    benchmark::RegisterBenchmark("validate 4000 x 3000, 5,000 areas, 300 markers|ours", Validation)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark(
        "validate 4000 x 3000, 5,000 areas, 300 markers|cv::connectedComponents 4-way",
        ConnectedComponents)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark("pencil move at 400 %, 2000 x 2000|ours", PencilMove)
        ->Unit(benchmark::kMicrosecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark(
        "pencil move at 400 %, 2000 x 2000|memcpy of a 1920-pixel screen row", ScreenRowCopy)
        ->Unit(benchmark::kMicrosecond)
        ->UseRealTime();

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // _Exit skips the flush of buffered output: without this, a listing or a
    // report written into a pipe would be lost.
    std::cout.flush();
    std::fflush(nullptr);
    std::_Exit(0); // the program's windows need no orderly end here
}
