#include "app/app.h"
#include "document/document.h"
#include "files/files.h"
#include "files/le_bytes.h"
#include "platform/scripted_world.h"
#include "platform/testing.h"
#include "platform/win16.h"
#include "selector/selector.h"
#include "selector/selector_parts.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

// Opening the drawing selector over a large folder: the listing reads names
// only, and the first paint reads the six thumbnails it shows. Peers: the
// same six thumbnails read directly, and the selector over a folder that
// holds just six drawings.
namespace {

constexpr int PictureSide = 100;

// A drawing with no markers, a striped thumbnail and a white 24-bit picture.
std::vector<std::uint8_t> DrawingBytes()
{
    std::vector<std::uint8_t> bytes {'P', 'T', 'N'};
    Append16(bytes, 0);
    for (int i = 0; i < 16; ++i)
        Append32(bytes, 0x00FFFFFF);
    bytes.insert(bytes.end(), 104, 0);
    for (int i = 0; i < 2048; ++i)
        bytes.push_back((i / 16) % 8 < 4 ? 0x00 : 0xFF);
    const unsigned rowBytes = (PictureSide * 3 + 3) / 4 * 4;
    const unsigned imageBytes = rowBytes * PictureSide;
    bytes.push_back('B');
    bytes.push_back('M');
    for (unsigned value :
        {14 + 40 + imageBytes, 0u, 0u, 40u, unsigned(PictureSide), unsigned(PictureSide)})
        Append32(bytes, value);
    Append16(bytes, 1);
    Append16(bytes, 24);
    for (int i = 0; i < 6; ++i)
        Append32(bytes, i == 1 ? imageBytes : 0);
    bytes.insert(bytes.end(), imageBytes, 0xFF);
    return bytes;
}

std::string MakeFolder(int drawings)
{
    char pattern[] = "/tmp/pintora-selector-bench-XXXXXX";
    const std::string folder = mkdtemp(pattern);
    const std::vector<std::uint8_t> bytes = DrawingBytes();
    for (int i = 0; i < drawings; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "/drawing-%04d.PTN", i);
        std::ofstream(folder + name, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()),
                static_cast<std::streamsize>(bytes.size()));
    }
    return folder;
}

// What the program's loop does between two openings.
void RunLoopDry()
{
    MSG msg;
    while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE) && msg.message != WM_QUIT)
        ProcessMessage(msg);
}

// Opened, shown with its six thumbnails, and closed again.
void OpenSelector(benchmark::State& state, const std::string& folder, double goal = 0)
{
    std::filesystem::current_path(folder);
    for (auto _ : state) {
        OpenDrawingSelector();
        if (!Selector.window) state.SkipWithError("the selector did not open");
        SendMessage(Selector.window, WM_KEYDOWN, VK_ESCAPE, 1);
        RunLoopDry();
    }
    if (goal > 0) state.counters["goal"] = goal;
}

void ListOnly(benchmark::State& state, const std::string& folder)
{
    std::filesystem::current_path(folder);
    for (auto _ : state)
        benchmark::DoNotOptimize(ListDrawings());
}

void SixThumbnails(benchmark::State& state, const std::string& folder)
{
    std::filesystem::current_path(folder);
    for (auto _ : state) {
        for (int i = 0; i < 6; ++i) {
            char name[32];
            std::snprintf(name, sizeof name, "drawing-%04d.PTN", i);
            HBITMAP thumbnail = LoadThumbnail(name);
            if (!thumbnail) state.SkipWithError("a thumbnail could not be read");
            DeleteObject(thumbnail);
        }
    }
}

} // namespace

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    char config[] = "/tmp/pintora-selector-config-XXXXXX";
    setenv("XDG_CONFIG_HOME", mkdtemp(config), 1);
    TestStartPlatform();
    ScriptedWorld world;
    SetOutsideWorld(&world);
    if (!StartProgram(TestInstance(), nullptr, SW_SHOWNORMAL)) return 1;

    const std::string large = MakeFolder(1000);
    const std::string small = MakeFolder(6);
    const auto ms = [](benchmark::internal::Benchmark* b) {
        b->Unit(benchmark::kMillisecond)->UseRealTime();
    };
    // What the child waits for against the six reads it cannot avoid.
    ms(benchmark::RegisterBenchmark("open selector over 1000 drawings|ours",
        [&](benchmark::State& s) { OpenSelector(s, large); }));
    ms(benchmark::RegisterBenchmark("open selector over 1000 drawings|six LoadThumbnail calls",
        [&](benchmark::State& s) { SixThumbnails(s, large); }));
    // A large folder must cost little more than a small one.
    ms(benchmark::RegisterBenchmark("open selector, 1000 against 6 drawings|ours",
        [&](benchmark::State& s) { OpenSelector(s, large, 2.0); }));
    ms(benchmark::RegisterBenchmark("open selector, 1000 against 6 drawings|over 6 drawings",
        [&](benchmark::State& s) { OpenSelector(s, small); }));
    // The listing alone: names and file kinds, no file opened.
    ms(benchmark::RegisterBenchmark(
        "list 1000 drawings|ours", [&](benchmark::State& s) { ListOnly(s, large); }));
    ms(benchmark::RegisterBenchmark("list 1000 drawings|six LoadThumbnail calls",
        [&](benchmark::State& s) { SixThumbnails(s, large); }));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Ends as a person ends it, so nothing reaches the outside world once it is gone.
    SendMessage(MainWindow, WM_CLOSE, 0, 0);
    RunLoopDry();
    EndProgram();
    SetOutsideWorld(nullptr);
    TestResetPlatform();
    std::filesystem::current_path("/");
    std::filesystem::remove_all(large);
    std::filesystem::remove_all(small);
    std::filesystem::remove_all(config);
    return 0;
}
