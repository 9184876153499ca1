/*
 * Tests opening pictures: ImageMagick's convert draws the same shapes in several raster formats,
 * and SVG files are written as text, then each is opened in create mode. The checks cover size,
 * the count of white areas, that only pure black and white pixels remain, and that the display
 * bitmap matches the clean one. They also expect an untitled drawing at 100% with no markers.
 * Unreadable, missing or oversized inputs must raise one error box and leave the document as it
 * was. Under the bitmap filter, the file's contents rather than its extension choose the reader.
 * All three tests work through the fixture's shared globals (world.boxes, Modified, CleanBitmap,
 * FileName), so each clears boxes and resets Modified before the next open.
 */
#include "files_fixture.h"

#include "document/document.h"
#include "graphics/surface_areas.h"
#include "resources/resource.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

// Pictures made by ImageMagick, as people find them: anti-aliased, compressed,
// transparent, grey. Each draws `areas` closed white areas (the outside counted).
class PictureOpenTest : public FilesTest {
protected:
    // Runs ImageMagick's convert with fixed arguments and the output path.
    void Convert(const std::string& arguments, const std::string& output)
    {
        // The output path is single-quoted so the shell passes it as one word, and stderr is
        // merged into stdout so convert's complaints reach the test log.
        const std::string command = "convert " + arguments + " '" + output + "' 2>&1";
        // std::system returns the shell's status, so any non-zero value, including a missing
        // convert, fails here with the package hint.
        ASSERT_EQ(std::system(command.c_str()), 0)
            << "ImageMagick's convert (package imagemagick) must be able to write " << output;
    }

    static void WriteText(const std::string& path, const std::string& text)
    {
        // The temporary stream is flushed and closed at the end of the statement, so the file is
        // complete before the next open reads it.
        std::ofstream(path) << text;
    }

    // Returns -1 when the clean bitmap has no pixels; otherwise scans every row and counts the
    // connected white regions, including the one around the shapes.
    static int WhiteAreas()
    {
        const gfx::Image* clean = BitmapPixels(CleanBitmap);
        if (!clean) return -1;
        gfx::SurfaceAreas areas(*clean, gfx::White);
        areas.scanRows(clean->height());
        return areas.areaCount();
    }

    // Any pixel that is neither exactly white nor exactly black fails, so the grey edges of
    // anti-aliasing and compression noise must have been turned into line art.
    static bool OnlyBlackAndWhite(HBITMAP bitmap)
    {
        const gfx::Image pixels = Pixels(bitmap);
        for (int y = 0; y < pixels.height(); ++y)
            for (int x = 0; x < pixels.width(); ++x)
                if (pixels.pixel(x, y) != gfx::White && pixels.pixel(x, y) != gfx::Black)
                    return false;
        return true;
    }
};

// A circle and a rectangle split in two by a line: four areas with the outside.
const std::string Shapes = "-stroke black -strokewidth 3 -fill none -draw 'circle 100,150 100,80'"
                           " -draw 'rectangle 220,60 370,240' -draw 'line 220,150 370,150'";

} // namespace

TEST_F(PictureOpenTest, PicturesOpenAsLineArtWithTheAreasAPersonSees)
{
    Convert("-size 400x300 xc:white " + Shapes, Path("antialiased.png"));
    Convert("-size 400x300 xc:white " + Shapes + " -quality 25", Path("noisy.jpg"));
    // xc:none leaves the background transparent and PNG32 forces an alpha channel; four white
    // areas are still expected, so transparent paper has to open as white.
    Convert("-size 400x300 xc:none " + Shapes, "PNG32:" + Path("transparent.png"));
    Convert("-size 400x300 xc:white " + Shapes, Path("palette.gif"));
    Convert("-size 400x300 xc:white " + Shapes + " -quality 40", Path("lossy.webp"));
    // An ellipse halved by a line, in dark grey on light grey paper.
    Convert("-size 400x300 xc:gray85 "
            "-stroke gray35 -strokewidth 2 -fill none -draw 'ellipse 200,150 150,100 0,360'"
            " -draw 'line 50,150 350,150' -colorspace Gray -depth 8",
        Path("grey.tif"));
    WriteText(Path("viewbox.svg"),
        "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 200 100'>"
        "<rect x='10' y='10' width='80' height='80' fill='none' stroke='black' stroke-width='1.5'/>"
        "<circle cx='150' cy='50' r='35' fill='none' stroke='black' stroke-width='1.5'/></svg>");
    WriteText(Path("sized.SVG"),
        "<svg xmlns='http://www.w3.org/2000/svg' width='300' height='120' viewBox='0 0 150 60'>"
        "<rect x='5' y='5' width='50' height='50' fill='none' stroke='black'/></svg>");

    // grey.tif expects 3 areas: the ellipse's two halves plus the outside. viewbox.svg has only a
    // viewBox of 200 by 100 and opens eight times larger at 1600 by 800. sized.SVG takes its 300
    // by 120 from width and height rather than the 150 by 60 viewBox, and its upper-case extension
    // must still be accepted.
    const struct {
        const char* name;
        int areas, width, height;
    } cases[] = {
        {"antialiased.png", 4, 400, 300},
        {"noisy.jpg", 4, 400, 300},
        {"transparent.png", 4, 400, 300},
        {"palette.gif", 4, 400, 300},
        {"lossy.webp", 4, 400, 300},
        {"grey.tif", 3, 400, 300},
        {"viewbox.svg", 3, 1600, 800},
        {"sized.SVG", 2, 300, 120},
    };
    Command(CMD_CREATE_MODE);
    for (const auto& c : cases) {
        Modified = 0; // nothing to ask about between pictures
        Open(Path(c.name), FilterPictures);
        // gtest builds the failure message only when the check fails, so front() is called only
        // when a box exists.
        EXPECT_TRUE(world.boxes.empty()) << c.name << ": " << world.boxes.front().text;
        // Boxes left over from one picture would otherwise fail the empty check for every later
        // case.
        world.boxes.clear();
        const gfx::Image clean = Pixels(CleanBitmap);
        EXPECT_EQ(clean.width(), c.width) << c.name;
        EXPECT_EQ(clean.height(), c.height) << c.name;
        EXPECT_EQ(WhiteAreas(), c.areas) << c.name;
        EXPECT_TRUE(OnlyBlackAndWhite(CleanBitmap)) << c.name;
        // At 100% the display bitmap must show exactly the clean bitmap's pixels.
        EXPECT_TRUE(SameImage(clean, Pixels(DisplayBitmap))) << c.name;
        // An untitled drawing at 100 %: saving asks for the drawing's name.
        EXPECT_EQ(FileName, std::string()) << c.name;
        EXPECT_EQ(Title(), "Pintora - (untitled)   100%") << c.name;
        // A picture opens without markers, whatever the previous drawing had.
        EXPECT_EQ(MarkerCount, 0) << c.name;
    }
}

TEST_F(PictureOpenTest, WhatIsNotAPictureChangesNothing)
{
    WriteText(Path("notes.png"), "these are words, not pixels");
    WriteText(
        Path("wide.svg"), "<svg xmlns='http://www.w3.org/2000/svg' width='20000' height='10'/>");
    const struct {
        std::string path, message;
    } cases[] = {
        {Path("notes.png"), "File " + Path("notes.png") + " is not a picture Pintora can read!"},
        {Path("missing.png"), "Can't open file '" + Path("missing.png") + "'"},
        {Path("wide.svg"), "Picture " + Path("wide.svg") + " is too large!"},
    };
    Command(CMD_CREATE_MODE);
    // Set once: the failed opens below are expected to change nothing, so Modified stays 0.
    Modified = 0;
    for (const auto& c : cases) {
        // Snapshot before each attempt; ExpectUnchanged compares the whole document state against
        // it afterwards.
        const DocumentState before = Document();
        Open(c.path, FilterPictures);
        // ASSERT stops the test when the count is wrong, so boxes[0] is only read when it exists.
        ASSERT_EQ(world.boxes.size(), 1u) << c.path;
        EXPECT_EQ(world.boxes[0].text, c.message);
        EXPECT_EQ(world.boxes[0].caption, "Error");
        world.boxes.clear();
        ExpectUnchanged(before);
    }
}

// Create Mode's Open starts on Bitmaps: a picture of another kind chosen there
// opens as under Pictures, whatever its name says, while a real BMP (whatever
// its name) opens as a BMP, and what no reader knows keeps the BMP reader's message.
TEST_F(PictureOpenTest, UnderBitmapsTheFilesContentsDecide)
{
    Convert("-size 400x300 xc:white " + Shapes, Path("shapes.png"));
    Convert("-size 400x300 xc:white " + Shapes + " -quality 25", Path("photo.jpg"));
    // PNG bytes under a .bmp name: the BMP reader must hand this file on to the picture reader.
    std::filesystem::copy_file(Path("shapes.png"), Path("png inside.bmp"));
    Command(CMD_CREATE_MODE);
    Modified = 0;
    Open(Path("shapes.png"), FilterPictures);
    const gfx::Image asPicture = Pixels(CleanBitmap);
    Open(Path("photo.jpg"), FilterPictures);
    const gfx::Image photoAsPicture = Pixels(CleanBitmap);
    // Saves the open photo as a real BMP, so real.bmp holds the photo's converted pixels, read
    // back from CleanBitmap just after.
    SaveAs(Path("real.bmp"), FilterBitmaps);
    // BMP bytes under a .png name, which must still open as a BMP.
    std::filesystem::copy_file(Path("real.bmp"), Path("bmp inside.png"));
    const gfx::Image bmpPixels = Pixels(CleanBitmap);
    ASSERT_TRUE(world.boxes.empty()) << world.boxes.front().text;

    const struct {
        std::string name;
        // A reference to the images above, which outlive the loop.
        const gfx::Image& pixels;
        std::string fileName; // empty: opened as a picture, untitled
    } cases[] = {
        {"shapes.png", asPicture, ""},
        {"photo.jpg", photoAsPicture, ""},
        {"png inside.bmp", asPicture, ""},
        {"real.bmp", bmpPixels, Path("real.bmp")},
        {"bmp inside.png", bmpPixels, Path("bmp inside.png")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a fresh 30 by 20 drawing with one marker, so every open has to
        // replace the pixels and drop the marker.
        UseDrawing(gfx::Image(30, 20, gfx::Format::Colour32), {{3, 4, 5}});
        Modified = 0;
        Open(Path(c.name), FilterBitmaps);
        EXPECT_TRUE(world.boxes.empty()) << world.boxes.front().text;
        world.boxes.clear();
        EXPECT_TRUE(SameImage(Pixels(CleanBitmap), c.pixels));
        // Files opened as pictures stay untitled, while BMPs keep their path as the drawing's file
        // name, which also shows in the title.
        EXPECT_EQ(FileName, c.fileName);
        EXPECT_EQ(MarkerCount, 0);
        EXPECT_EQ(
            Title(), "Pintora - " + (c.fileName.empty() ? "(untitled)" : c.fileName) + "   100%");
    }

    // Text under a .bmp name: no reader knows it, so the BMP reader's own message is the one
    // shown.
    WriteText(Path("notes.bmp"), "these are words, not pixels");
    Open(Path("notes.bmp"), FilterBitmaps);
    ASSERT_EQ(world.boxes.size(), 1u);
    EXPECT_EQ(world.boxes[0].text, "Error attempting to read DIB");
}
