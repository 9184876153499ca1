#include "app/app.h"
#include "canvas/canvas.h"
#include "document/document.h"
#include "platform/scripted_world.h"
#include "platform/testing.h"
#include "platform/win16.h"

#include <QImage>
#include <QImageReader>
#include <QPainter>

#include <benchmark/benchmark.h>
#ifdef PINTORA_OPENCV_PEER
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#endif

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

// Pictures in Create Mode, through the program on the platform (offscreen):
// opening a large JPEG as line art against Qt reading it alone, and Tidy
// Numbers against one exact distance transform of the same picture.
namespace {

constexpr int Width = 4000;
constexpr int Height = 3000;
constexpr int Cell = 200; // 20 x 15 cells, each with a circle and a line across
constexpr int Markers = 300;

ScriptedWorld world;
std::string Folder;
std::string JpegPath;

// Anti-aliased line art, saved as a JPEG of ordinary quality.
void MakeJpeg()
{
    QImage picture(Width, Height, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 3));
    for (int y = 0; y < Height; y += Cell)
        for (int x = 0; x < Width; x += Cell) {
            painter.drawRect(x + 2, y + 2, Cell - 4, Cell - 4);
            painter.drawEllipse(QPointF(x + Cell / 2.0, y + Cell / 2.0), 60, 45);
            painter.drawLine(x + 20, y + 150, x + 180, y + 130);
        }
    painter.end();
    char folder[] = "/tmp/pintora-picture-bench-XXXXXX";
    Folder = mkdtemp(folder);
    JpegPath = Folder + "/lines.jpg";
    picture.save(QString::fromStdString(JpegPath), "JPG", 85);
}

void OpenAsLineArt(benchmark::State& state)
{
    for (auto _ : state) {
        PictureReadResult result;
        HBITMAP picture = LoadLineArtPicture(JpegPath.c_str(), result);
        if (!picture) state.SkipWithError("the picture was not read");
        DeleteObject(picture);
    }
    state.counters["goal"] = 1.5;
}

void QtReadAlone(benchmark::State& state)
{
    for (auto _ : state) {
        QImageReader reader(QString::fromStdString(JpegPath));
        QImage image = reader.read();
        benchmark::DoNotOptimize(image.constBits());
    }
}

// The cleaned picture as the drawing, with one marker near the corner of the
// circle of each cell.
void UseCleanedPicture()
{
    PictureReadResult result;
    HBITMAP picture = LoadLineArtPicture(JpegPath.c_str(), result);
    DeleteObject(CleanBitmap);
    CleanBitmap = picture;
    ZoomPercent = 100;
    RescaleView(RebuildAndRefresh);
}

std::vector<AreaMarker> StartingMarkers()
{
    std::vector<AreaMarker> markers;
    for (int i = 0; i < Markers; ++i) {
        AreaMarker marker {};
        marker.x = static_cast<std::int16_t>((i % 20) * Cell + 70);
        marker.y = static_cast<std::int16_t>((i / 20) * Cell + 90);
        marker.number = static_cast<std::int16_t>(i % PaletteSize);
        markers.push_back(marker);
    }
    return markers;
}

void TidyNumbersOnLargePicture(benchmark::State& state)
{
    const std::vector<AreaMarker> start = StartingMarkers();
    for (auto _ : state) {
        state.PauseTiming();
        MarkerCount = static_cast<std::int16_t>(start.size());
        std::copy(start.begin(), start.end(), MarkerTable);
        state.ResumeTiming();
        TidyNumbers();
    }
    if (MarkerTable[0].x == start[0].x && MarkerTable[0].y == start[0].y)
        state.SkipWithError("no marker moved");
    state.counters["goal"] = 1.5;
}

#ifdef PINTORA_OPENCV_PEER
void OpenCvDistanceTransform(benchmark::State& state)
{
    const gfx::Image* clean = BitmapPixels(CleanBitmap);
    cv::Mat white(Height, Width, CV_8UC1);
    for (int y = 0; y < Height; ++y)
        for (int x = 0; x < Width; ++x)
            white.at<unsigned char>(y, x) = clean->pixel(x, y) == gfx::White ? 255 : 0;
    cv::Mat distance;
    for (auto _ : state) {
        cv::distanceTransform(white, distance, cv::DIST_L2, cv::DIST_MASK_PRECISE, CV_32F);
        benchmark::DoNotOptimize(distance.data);
    }
}
#endif

} // namespace

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    char config[] = "/tmp/pintora-bench-XXXXXX";
    setenv("XDG_CONFIG_HOME", mkdtemp(config), 1);
    TestStartPlatform();
    SetOutsideWorld(&world);
    if (!StartProgram(TestInstance(), nullptr, SW_SHOWNORMAL)) return 1;
    MakeJpeg();
    UseCleanedPicture();

    // CPU time counts every thread: ours uses helpers where cores are free.
    benchmark::RegisterBenchmark("open a 4000 x 3000 JPEG as line art|ours", OpenAsLineArt)
        ->Unit(benchmark::kMillisecond)
        ->MeasureProcessCPUTime()
        ->UseRealTime();
    benchmark::RegisterBenchmark(
        "open a 4000 x 3000 JPEG as line art|QImageReader::read alone", QtReadAlone)
        ->Unit(benchmark::kMillisecond)
        ->MeasureProcessCPUTime()
        ->UseRealTime();
    benchmark::RegisterBenchmark(
        "Tidy Numbers, 4000 x 3000, 300 markers|ours", TidyNumbersOnLargePicture)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
#ifdef PINTORA_OPENCV_PEER
    // Measured on one thread, as Tidy Numbers runs.
    cv::setNumThreads(1);
    benchmark::RegisterBenchmark(
        "Tidy Numbers, 4000 x 3000, 300 markers|cv::distanceTransform L2 exact",
        OpenCvDistanceTransform)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
#endif

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::filesystem::remove_all(Folder);
    // _Exit skips the flush of buffered output: without this, a listing or a
    // report written into a pipe would be lost.
    std::cout.flush();
    std::fflush(nullptr);
    std::_Exit(0); // the program's windows need no orderly end here
}
