/*
 * Tests the stand-alone thumbnailer executable. Each test writes drawing files into a per-process
 * temporary folder and runs the thumbnailer in a child process with a size option, an input and an
 * output. The pictures are black on the left half and white on the right, so the PNG's halves can
 * be checked pixel by pixel. Inputs that fail must exit with status 1 and leave an existing output
 * untouched.
 */
#include "files/drawing_format.h"
#include "solid_dib.h"

#include <gtest/gtest.h>

#include <QImage>

#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// A 24-bit DIB block whose left half is black and right half white.
std::vector<std::uint8_t> HalfBlackDib(int width, int height)
{
    // Rows start after the 40-byte header, and white begins at byte (width / 2) * 3. For example,
    // width 400 gives 1200-byte rows that are white from byte 600 for 600 bytes. With width 41,
    // the odd column falls on the white side.
    std::vector<std::uint8_t> dib = SolidDib(width, height, 0x00);
    const std::size_t header = 40, row = Dib24RowBytes(width);
    for (int y = 0; y < height; ++y)
        std::memset(&dib[header + static_cast<std::size_t>(y) * row
                        + static_cast<std::size_t>(width / 2) * 3],
            0xFF, static_cast<std::size_t>(width - width / 2) * 3);
    return dib;
}

std::vector<std::uint8_t> DrawingBytes(const std::vector<std::uint8_t>& dib, bool withPrefix)
{
    std::vector<std::uint8_t> file;
    // With the prefix, a drawing with one marker and a zeroed thumbnail comes first, and its byte
    // size goes to BuildFileHeader. Without it the result is a plain BMP.
    if (withPrefix) {
        DrawingPrefix prefix;
        prefix.markers.push_back({10, 10, 1});
        std::uint8_t thumbnail[ThumbnailBytes] = {};
        file = BuildPrefixBytes(prefix, thumbnail);
    }
    const std::vector<std::uint8_t> header = BuildFileHeader(dib.data(), dib.size(), file.size());
    file.insert(file.end(), header.begin(), header.end());
    file.insert(file.end(), dib.begin(), dib.end());
    return file;
}

class Thumbnailer : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder = fs::temp_directory_path() / ("thumbnailer-" + std::to_string(getpid()));
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    std::string Write(const std::string& name, const std::vector<std::uint8_t>& bytes)
    {
        const fs::path path = folder / name;
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()),
                static_cast<std::streamsize>(bytes.size()));
        return path;
    }

    // The thumbnailer's exit status, run as a file manager runs it.
    static int Run(const std::vector<std::string>& arguments)
    {
        const pid_t child = fork();
        // In the child, argv[0] is the thumbnailer's own path, followed by the arguments. If execv
        // returns, it failed, and _exit(127) ends the child without running the test process's
        // cleanup.
        if (child == 0) {
            std::vector<char*> argv {const_cast<char*>(THUMBNAILER)};
            for (const std::string& argument : arguments)
                argv.push_back(const_cast<char*>(argument.c_str()));
            argv.push_back(nullptr);
            execv(THUMBNAILER, argv.data());
            _exit(127);
        }
        int status = 0;
        waitpid(child, &status, 0);
        // A child ended by a signal gives -1, a status no test expects.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    fs::path folder;
};

TEST_F(Thumbnailer, ScalesTheDrawingsPictureToFitTheSize)
{
    const std::string in = Write("wide.PTN", DrawingBytes(HalfBlackDib(400, 200), true));
    const std::string out = folder / "wide.png";
    ASSERT_EQ(Run({"-s", "128", in, out}), 0);

    const QImage png(QString::fromStdString(out), "PNG");
    // 400 x 200 fitted into 128 keeps its 2:1 ratio, giving 128 x 64. Columns 4 and 60 lie in the
    // black half and 68 and 124 in the white, clear of the blend near column 64.
    ASSERT_EQ(png.size(), QSize(128, 64));
    for (int y : {2, 32, 61}) {
        EXPECT_EQ(qGray(png.pixel(4, y)), 0) << y;
        EXPECT_EQ(qGray(png.pixel(60, y)), 0) << y;
        EXPECT_EQ(qGray(png.pixel(68, y)), 255) << y;
        EXPECT_EQ(qGray(png.pixel(124, y)), 255) << y;
    }
}

TEST_F(Thumbnailer, KeepsASmallPictureAtItsOwnSize)
{
    const std::string in = Write("small.ptn", DrawingBytes(HalfBlackDib(50, 30), true));
    const std::string out = folder / "small.png";
    ASSERT_EQ(Run({"-s", "256", in, out}), 0);

    const QImage png(QString::fromStdString(out), "PNG");
    // A picture that already fits 256 is not enlarged: columns 0 to 24 stay black and 25 to 49
    // white.
    ASSERT_EQ(png.size(), QSize(50, 30));
    for (int x = 0; x < 50; ++x)
        EXPECT_EQ(qGray(png.pixel(x, 15)), x < 25 ? 0 : 255) << x;
}

TEST_F(Thumbnailer, RefusesWhatItCannotThumbnailAndLeavesTheOutputAlone)
{
    const std::string drawing = Write("good.PTN", DrawingBytes(HalfBlackDib(40, 20), true));
    const std::string plainBmp = Write("plain.PTN", DrawingBytes(HalfBlackDib(40, 20), false));
    std::vector<std::uint8_t> cut = DrawingBytes(HalfBlackDib(40, 20), true);
    // For a 40 x 20 picture the pixel data is 2400 bytes, so cutting 100 bytes leaves the header
    // promising more than the file holds.
    cut.resize(cut.size() - 100);
    const std::string truncated = Write("cut.PTN", cut);
    const std::string out = folder / "out.png";
    const std::string missing = folder / "missing.PTN";

    struct Case {
        const char* what;
        std::vector<std::string> arguments;
    };
    const Case cases[] = {
        {"a plain BMP", {"-s", "128", plainBmp, out}},
        {"a cut-off drawing", {"-s", "128", truncated, out}},
        {"a missing file", {"-s", "128", missing, out}},
        {"a folder", {"-s", "128", folder, out}},
        {"size zero", {"-s", "0", drawing, out}},
        {"a size that is not a number", {"-s", "12x", drawing, out}},
        {"a huge size", {"-s", "100000", drawing, out}},
        {"no size option", {"128", drawing, out}},
        {"an output in a missing folder", {"-s", "128", drawing, folder / "no/out.png"}},
    };
    // A 3-byte out.png exists before the runs, and each failing run must leave it at exactly 3
    // bytes.
    Write("out.png", {'o', 'l', 'd'});
    for (const Case& c : cases) {
        EXPECT_EQ(Run(c.arguments), 1) << c.what;
        EXPECT_EQ(fs::file_size(out), 3u) << c.what;
    }
    // Only good.PTN, plain.PTN, cut.PTN and out.png may remain, because missing.PTN is never
    // written.
    EXPECT_EQ(std::vector<fs::path>(fs::directory_iterator(folder), {}).size(), 4u)
        << "no temporary file left behind";
}

} // namespace
