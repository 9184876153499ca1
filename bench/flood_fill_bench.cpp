/*
 * Times the raster module's floodFillSurface against cv::floodFill on generated pictures, each
 * case registered as a pair that shares one Scene built lazily. Whichever of the pair runs first
 * builds the scene and checks that both fills leave the same pixels and counts, ending the process
 * if not. Each run alternates white-to-red and red-to-white fills with a phase, and ends with one
 * extra fill after an odd count of iterations, so the shared scene is back in its starting colours
 * for the other benchmark. Registration runs while the `registered` constant is initialised,
 * before main.
 */
#include "pictures.h"

#include "graphics/raster.h"

#include <benchmark/benchmark.h>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

// Flood fills against OpenCV's cv::floodFill on the same pixels. The image is
// handed to OpenCV as one 32-bit signed channel (CV_32SC1): with zero lo/up
// differences and no mask it takes its exact-equality path, which compares
// the whole 32-bit value as our fill does. Each iteration flips every area
// between two colours, so all iterations do the same work and no reset is
// needed.
namespace {

using bench::Point;

struct Scene {
    gfx::Image image;
    // Every seed is filled in turn on each iteration.
    std::vector<Point> seeds;
};

// Phase 0 fills white areas with red; phase 1 turns them back to white.
const gfx::Colour Flip[2] = {gfx::White, gfx::rgb(255, 0, 0)};

cv::Mat viewOf(gfx::Image& image)
{
    // The Mat wraps the image's own bytes with the image's stride as its row step, so OpenCV fills
    // the image in place.
    return cv::Mat(image.height(), image.width(), CV_32SC1, image.bytes(), image.stride());
}

long fillOurs(Scene& scene, int& phase)
{
    long changed = 0;
    for (const Point& p : scene.seeds)
        changed += gfx::floodFillSurface(scene.image, p.x, p.y, Flip[phase], Flip[phase ^ 1]);
    phase ^= 1;
    return changed;
}

long fillOpenCv(Scene& scene, int& phase)
{
    cv::Mat view = viewOf(scene.image);
    long changed = 0;
    for (const Point& p : scene.seeds)
        changed += cv::floodFill(view, cv::Point(p.x, p.y),
            cv::Scalar(static_cast<double>(Flip[phase ^ 1])), nullptr, cv::Scalar(), cv::Scalar(),
            4);
    phase ^= 1;
    return changed;
}

// Both fills must leave identical pixels, or the comparison means nothing.
void checkAgreement(const std::string& name, const Scene& scene)
{
    // Fills run on copies, so the shared scene keeps its starting colours.
    Scene ours = scene, theirs = scene;
    int phaseOurs = 0, phaseTheirs = 0;
    const long a = fillOurs(ours, phaseOurs);
    const long b = fillOpenCv(theirs, phaseTheirs);
    if (a != b
        || !std::equal(ours.image.bytes(), ours.image.bytes() + ours.image.byteCount(),
            theirs.image.bytes())) {
        std::fprintf(
            stderr, "%s: our fill and OpenCV's disagree (%ld vs %ld pixels)\n", name.c_str(), a, b);
        std::exit(1);
    }
}

void registerPair(const std::string& name, std::function<Scene()> make, double goal)
{
    auto scene = std::make_shared<Scene>();
    auto prepare = [scene, make, name] {
        // Empty seeds mark an unbuilt scene; each maker here returns at least one seed.
        if (scene->seeds.empty()) {
            *scene = make();
            checkAgreement(name, *scene);
        }
    };
    benchmark::RegisterBenchmark((name + "|ours").c_str(),
        [scene, prepare, goal](benchmark::State& state) {
            prepare();
            int phase = 0;
            for (auto _ : state)
                benchmark::DoNotOptimize(fillOurs(*scene, phase));
            // After an odd count of iterations the areas are red, and one more fill turns them
            // white again.
            if (phase == 1) fillOurs(*scene, phase);
            state.counters["goal"] = goal;
        })
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark((name + "|OpenCV floodFill").c_str(),
        [scene, prepare](benchmark::State& state) {
            prepare();
            int phase = 0;
            for (auto _ : state)
                benchmark::DoNotOptimize(fillOpenCv(*scene, phase));
            if (phase == 1) fillOpenCv(*scene, phase);
        })
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
}

Scene openScene(int size)
{
    // One seed at the centre, (1000, 1000) for size 2000.
    return {bench::openArea(size), {{size / 2, size / 2}}};
}

[[maybe_unused]] const bool registered = [] {
    registerPair(
        "flood fill: open 2000x2000", [] { return openScene(2000); }, 0.5);
    registerPair(
        "flood fill: maze 2000x2000",
        [] {
            // (1, 1) is the first corridor cell that maze() whitens.
            return Scene {bench::maze(2000), {{1, 1}}};
        },
        0.5);
    registerPair(
        "flood fill: letters 528x225",
        [] {
            Scene s;
            s.image = bench::letterDrawing(s.seeds);
            return s;
        },
        1.0);
    registerPair(
        "flood fill: open 4000x4000", [] { return openScene(4000); }, 0.5);

    // The physical limit: one read and one write of every pixel.
    auto open = std::make_shared<Scene>();
    benchmark::RegisterBenchmark("fill vs memcpy: open 2000x2000|ours",
        [open](benchmark::State& state) {
            // This scene is built without the agreement check of registerPair.
            if (open->seeds.empty()) *open = openScene(2000);
            int phase = 0;
            for (auto _ : state)
                benchmark::DoNotOptimize(fillOurs(*open, phase));
            if (phase == 1) fillOurs(*open, phase);
            state.counters["goal"] = 2.0;
        })
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark("fill vs memcpy: open 2000x2000|memcpy",
        [](benchmark::State& state) {
            // 2000 * 2000 * 4 = 16,000,000 bytes, the size of the 32-bit picture the fill
            // rewrites.
            bench::CopyBuffers buffers(std::size_t {2000} * 2000 * 4);
            for (auto _ : state) {
                buffers.copy();
                benchmark::ClobberMemory();
            }
        })
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    return true;
}();

} // namespace
