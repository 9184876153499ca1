/*
 * Registers stretches of one shared 2000 x 2000 line drawing at 25, 50, 200 and 400 percent, each
 * paired with a memcpy of the bytes it writes, plus a 128 x 128 mono thumbnail paired with a plain
 * read of the source. Each shrink below 100 % is registered a second time against a read pass plus
 * that memcpy. picture() builds the drawing once, on first use, and every benchmark reads it.
 */
#include "pictures.h"

#include "graphics/raster.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

// Stretches of a 2000 x 2000 line drawing against memcpy of the bytes they
// write. A shrink must also read every source pixel, so it is measured a
// second time against that read plus the write, the least any AND-merging
// shrink can touch.
namespace {

const gfx::Image& picture()
{
    // A function-local static is built on its first call, which happens inside a benchmark run
    // rather than during registration.
    static const gfx::Image image = bench::lineDrawing(2000);
    return image;
}

void registerStretch(int percent)
{
    // Integer arithmetic: 25 gives 500, 400 gives 8000.
    const int size = 2000 * percent / 100;
    const std::string name = "stretch 2000x2000 to " + std::to_string(percent) + "%";
    // The shared pointer lets both copies of the ours lambda, registered twice for shrinks, use
    // one destination. The destination is allocated on the first run, so registering costs no
    // memory.
    auto dest = std::make_shared<gfx::Image>();
    auto ours = [dest, size](benchmark::State& state) {
        if (dest->empty()) *dest = gfx::Image(size, size, gfx::Format::Colour32);
        const gfx::Image& source = picture();
        for (auto _ : state) {
            gfx::stretchBlackOnWhite(*dest, dest->bounds(), source, source.bounds());
            benchmark::ClobberMemory();
        }
        state.counters["goal"] = 2.0;
    };
    // Four bytes per Colour32 pixel: at 200 % this is 4 * 4000 * 4000 = 64,000,000 bytes.
    const std::size_t written = std::size_t {4} * size * size;
    benchmark::RegisterBenchmark((name + "|ours").c_str(), ours)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark((name + "|memcpy of bytes written").c_str(),
        [written](benchmark::State& state) {
            bench::CopyBuffers buffers(written);
            for (auto _ : state) {
                buffers.copy();
                benchmark::ClobberMemory();
            }
        })
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    // Only the 25 and 50 percent shrinks go on to the second comparison.
    if (percent >= 100) return;
    const std::string limit = name + " (vs reading the source)";
    benchmark::RegisterBenchmark((limit + "|ours").c_str(), ours)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark((limit + "|read pass + memcpy of bytes written").c_str(),
        [written](benchmark::State& state) {
            bench::CopyBuffers buffers(written);
            const gfx::Image& source = picture();
            for (auto _ : state) {
                // DoNotOptimize keeps the read pass's result, so the reads cannot be removed.
                benchmark::DoNotOptimize(bench::readPass(source.bytes(), source.byteCount()));
                buffers.copy();
                benchmark::ClobberMemory();
            }
        })
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
}

[[maybe_unused]] const bool registered = [] {
    for (int percent : {25, 50, 200, 400})
        registerStretch(percent);

    benchmark::RegisterBenchmark("thumbnail 128x128 of 2000x2000|ours",
        [](benchmark::State& state) {
            gfx::Image thumbnail(128, 128, gfx::Format::Mono1);
            const gfx::Image& source = picture();
            for (auto _ : state) {
                // The thumbnail is reset to white on every iteration, so each stretch starts from
                // the same picture.
                gfx::fillRect(thumbnail, thumbnail.bounds(), gfx::White);
                gfx::stretchBlackOnWhite(thumbnail, thumbnail.bounds(), source, source.bounds());
                benchmark::ClobberMemory();
            }
            state.counters["goal"] = 1.5;
        })
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    // The peer reads every source byte and writes nothing.
    benchmark::RegisterBenchmark("thumbnail 128x128 of 2000x2000|read pass",
        [](benchmark::State& state) {
            const gfx::Image& source = picture();
            for (auto _ : state)
                benchmark::DoNotOptimize(bench::readPass(source.bytes(), source.byteCount()));
        })
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    return true;
}();

} // namespace
