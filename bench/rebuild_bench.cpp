/*
 * Registers two benchmarks of one click's rebuild of a 2000 x 2000 picture: a copy, one flood fill
 * per seed, then a 200 % stretch, against a memcpy of the same byte volumes. Images and buffers
 * are made before the timed loop, so each iteration times only the per-click work.
 */
#include "pictures.h"

#include "graphics/raster.h"

#include <benchmark/benchmark.h>

// What one click costs: the clean 2000 x 2000 picture copied, 600 areas
// filled in turn, and the result stretched to 200 %. The peer copies the same
// bytes the copy and the stretch write.
namespace {

// The lambda runs during static initialisation, so both benchmarks exist before the benchmark
// runner starts; the bool only gives it somewhere to run.
[[maybe_unused]] const bool registered = [] {
    benchmark::RegisterBenchmark("rebuild: copy + 600 fills + 200%|ours",
        [](benchmark::State& state) {
            std::vector<bench::Point> seeds;
            // grid fills seeds with the points the fill loop below starts from.
            const gfx::Image clean = bench::grid(2000, 30, 20, seeds);
            gfx::Image display(2000, 2000, gfx::Format::Colour32);
            gfx::Image zoomed(4000, 4000, gfx::Format::Colour32);
            long changed = 0;
            for (auto _ : state) {
                // Each iteration starts again from the clean picture, so every fill finds its
                // white area rather than one already coloured.
                gfx::blit(display, 0, 0, clean.width(), clean.height(), clean, 0, 0);
                // The changed-pixel counts are summed and handed to DoNotOptimize, so the fills
                // cannot be dropped.
                for (std::size_t i = 0; i < seeds.size(); ++i)
                    changed += gfx::floodFillSurface(display, seeds[i].x, seeds[i].y, gfx::White,
                        gfx::rgb(static_cast<int>(i), 128, 255));
                gfx::stretchBlackOnWhite(zoomed, zoomed.bounds(), display, display.bounds());
                benchmark::ClobberMemory();
            }
            benchmark::DoNotOptimize(changed);
            state.counters["goal"] = 3.0;
        })
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark(
        "rebuild: copy + 600 fills + 200%|memcpy of bytes copied and written",
        [](benchmark::State& state) {
            // 2000 * 2000 * 4 = 16,000,000 bytes, the size of the 32-bit display the blit writes;
            // the stretch buffer is 4000 * 4000 * 4 = 64,000,000.
            bench::CopyBuffers copy(std::size_t {2000} * 2000 * 4);
            bench::CopyBuffers stretch(std::size_t {4000} * 4000 * 4);
            for (auto _ : state) {
                copy.copy();
                stretch.copy();
                benchmark::ClobberMemory();
            }
        })
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    return true;
}();

} // namespace
