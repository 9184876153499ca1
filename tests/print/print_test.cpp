/*
 * Drives printing end to end through the program's menu against a scripted outside world, checking
 * the placement arithmetic, the printed pixels, the abort dialog, Cancel, failures and saving to a
 * PDF file when no printer exists. FitPictureToPage is tested directly first. The PrintTest
 * fixture then prints from the menu and inspects world.jobs, world.boxes and world.fileDialogs,
 * which the world fills as the program calls it. The world.onBand callback runs while a band goes
 * out, so a test can read the abort dialog or click Cancel in the middle of a job. Most tests end
 * by checking that the main window is enabled again and the abort dialog is gone.
 */
#include "printing_fixture.h"

#include "app/app.h"
#include "document/document.h"
#include "platform/testing.h"
#include "print/print.h"
#include "resources/resource.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>

namespace {

// One row of the fit table: the page size in device pixels, the printer's dots per inch (used for
// both axes), the picture size, and the placement FitPictureToPage must return.
struct FitCase {
    const char* what;
    int pageWidth, pageHeight, dots, pictureWidth, pictureHeight;
    PrintPlacement expected;
};

TEST(PrintFitTest, ThePictureFillsThePageWidthOrHeightLessAnInch)
{
    // Worked from the first row: the usable area is 2400−300 = 2100 wide and 3150−300 = 2850 high.
    // A 528×225 picture is the wider ratio, so its width is 2100 and its height 225×2100/528 =
    // 894.9, cut to 894. A 300×1000 picture is height-limited: 2850 high and 300×2850/1000 = 855
    // wide. Every row expects x 150 and y 300.
    const FitCase cases[] = {
        {"wide picture: width-limited", 2400, 3150, 300, 528, 225, {150, 300, 2100, 894}},
        {"tall picture: height-limited", 2400, 3150, 300, 300, 1000, {150, 300, 855, 2850}},
        {"equal ratios: width-limited", 2400, 3150, 300, 2400, 3150, {150, 300, 2100, 2756}},
        {"the title drawing at 50 %", 2400, 3150, 300, 264, 112, {150, 300, 2100, 890}},
    };
    for (const FitCase& c : cases) {
        // The same dots value is passed for both axes, so the table covers only square printer
        // pixels.
        const PrintPlacement place = FitPictureToPage(
            c.pageWidth, c.pageHeight, c.dots, c.dots, c.pictureWidth, c.pictureHeight);
        // The case text is streamed after each check so that a failure names its row.
        EXPECT_EQ(place.x, c.expected.x) << c.what;
        EXPECT_EQ(place.y, c.expected.y) << c.what;
        EXPECT_EQ(place.width, c.expected.width) << c.what;
        EXPECT_EQ(place.height, c.expected.height) << c.what;
    }
}

class PrintTest : public PrintingTest {
protected:
    // Print goes through PrintFromMenu with the plain print command; another test passes
    // CMD_PRINT_SHEET to PrintFromMenu directly.
    void Print() { PrintFromMenu(CMD_PRINT); }

    // Where a picture point (at 100 %) lands on the printed page.
    static POINT OnPage(POINT picture, const PrintPlacement& place, int width100)
    {
        // Both coordinates are scaled by place.width / width100, because the fit keeps the
        // picture's proportions and one factor serves both axes. With TitlePlace and width100 528,
        // the point (264, 100) lands at (150 + 1050, 300 + 397) = (1200, 697), since the multiply
        // comes before the integer divide.
        return {place.x + picture.x * place.width / width100,
            place.y + picture.y * place.width / width100};
    }

    // Whether any pixel of the square around the point is dark.
    static bool InkAround(const gfx::Image& page, POINT at, int half)
    {
        // Scans the (2·half+1)-pixel square centred on the point; half 12 gives 25×25. A pixel
        // counts as dark when its three channels sum below 384, an average under 128.
        for (int y = at.y - half; y <= at.y + half; ++y)
            for (int x = at.x - half; x <= at.x + half; ++x) {
                const gfx::Colour c = page.pixel(x, y);
                if (gfx::redOf(c) + gfx::greenOf(c) + gfx::blueOf(c) < 3 * 128) return true;
            }
        return false;
    }

    // The smallest rectangle holding every pixel that is not white.
    static RECT InkBounds(const gfx::Image& page)
    {
        // Starts inverted (left at the width, right at 0) so the first ink pixel sets all four
        // sides; a page with no ink comes back still inverted, with left greater than right.
        RECT r {page.width(), page.height(), 0, 0};
        for (int y = 0; y < page.height(); ++y) {
            const gfx::Colour* row = page.colourRow(y);
            for (int x = 0; x < page.width(); ++x)
                if (row[x] != gfx::White) {
                    r.left = std::min(r.left, x);
                    // Right and bottom are kept one past the last ink pixel, as RECT edges are
                    // exclusive.
                    r.right = std::max(r.right, x + 1);
                    r.top = std::min(r.top, y);
                    r.bottom = std::max(r.bottom, y + 1);
                }
        }
        return r;
    }

    // Placement of the 528×225 title picture on the 2400×3150, 300-dot test page, the same values
    // as the first row of the fit table.
    static constexpr PrintPlacement TitlePlace {150, 300, 2100, 894};
    // The label 2 of this marker sits on white in the H... of an unfilled letter.
    static constexpr POINT LabelledMarker = ThirdMarker;
};

TEST_F(PrintTest, WhileColouringThePictureAsShownFillsThePageWithoutLabels)
{
    // Colouring the first marker leaves one filled area, and the printout must show that pixel in
    // red.
    ClickPicture(FirstMarker.x, FirstMarker.y);
    Print();
    ASSERT_EQ(world.jobs.size(), 1u);
    const ScriptedWorld::Job& job = world.jobs[0];
    EXPECT_EQ(job.printer.name, "Laser");
    EXPECT_EQ(job.title, "Pintora - (untitled)   100%");
    EXPECT_TRUE(job.pageEnded);
    EXPECT_TRUE(job.ended);
    EXPECT_FALSE(job.aborted);
    // A good job raises no message box.
    EXPECT_TRUE(world.boxes.empty());

    // The picture stays inside its place on the page and spans it.
    const RECT ink = InkBounds(job.page);
    EXPECT_GE(ink.left, TitlePlace.x);
    EXPECT_GE(ink.top, TitlePlace.y);
    EXPECT_LE(ink.right, TitlePlace.x + TitlePlace.width);
    EXPECT_LE(ink.bottom, TitlePlace.y + TitlePlace.height);
    // More than nine tenths of the placement must carry ink in each direction, so a picture drawn
    // much smaller than its place fails.
    EXPECT_GT(ink.right - ink.left, TitlePlace.width * 9 / 10);
    EXPECT_GT(ink.bottom - ink.top, TitlePlace.height * 9 / 10);
    // The fill made so far is printed; no label is.
    EXPECT_EQ(job.page.pixel(
                  OnPage(FirstMarker, TitlePlace, 528).x, OnPage(FirstMarker, TitlePlace, 528).y),
        RGB(255, 0, 0));
    // The 25×25 square around the labelled marker must stay white, because prints made while
    // colouring carry no labels.
    EXPECT_FALSE(InkAround(job.page, OnPage(LabelledMarker, TitlePlace, 528), 12));
    EXPECT_TRUE(IsWindowEnabled(MainWindow));
    EXPECT_EQ(AbortDialog, nullptr);
    // printersOpen back at zero means every printer context the job opened was released.
    EXPECT_EQ(world.printersOpen, 0);
}

TEST_F(PrintTest, InCreateModeTheLabelsArePrintedOnTheirMarkersAtEveryZoom)
{
    Command(CMD_CREATE_MODE);
    // At 50 % the picture is 264 wide, but it still fills the 2100-pixel width, so the label lands
    // on the same page point. OnPage is given 528 because the marker coordinates are at 100 %.
    for (int zoom : {100, 50}) {
        if (zoom == 50) Command(CMD_ZOOM_OUT);
        ASSERT_EQ(ZoomPercent, zoom);
        // Jobs are cleared on each round so that jobs[0] is this zoom's job.
        world.jobs.clear();
        Print();
        ASSERT_EQ(world.jobs.size(), 1u);
        const PrintPlacement place
            = FitPictureToPage(2400, 3150, 300, 300, PictureWidth, PictureHeight);
        EXPECT_TRUE(InkAround(world.jobs[0].page, OnPage(LabelledMarker, place, 528), 12))
            << "no label at " << zoom << " %";
    }
}

TEST_F(PrintTest, APrinterThatCannotBeReachedEndsTheJobAtOnce)
{
    // Marking the printer unreachable makes the program fail when it asks for printer access.
    world.unreachablePrinters.push_back("Laser");
    Print();
    ASSERT_EQ(world.boxes.size(), 1u);
    EXPECT_EQ(world.boxes[0].text, "Error obtaining printer access");
    EXPECT_EQ(world.boxes[0].caption, "Pintora");
    // Masking with 0xF0 keeps only the icon bits of the message box style.
    EXPECT_EQ(world.boxes[0].style & 0xF0, MB_ICONSTOP);
    EXPECT_TRUE(world.jobs.empty());
    EXPECT_TRUE(IsWindowEnabled(MainWindow));
    EXPECT_EQ(AbortDialog, nullptr);
}

TEST_F(PrintTest, WithoutAPrinterBothPrintItemsOfferToSaveThePageAsAPdfFile)
{
    // With no system printer, both print commands fall back to a save dialog.
    world.systemPrinter.reset();
    const std::string folder = std::filesystem::current_path().string();
    // FileName decides the suggested name: the drawing's stem, Kite, plus .pdf.
    std::strcpy(FileName, "pictures/Kite.PTN");
    for (UINT command : {CMD_PRINT, CMD_PRINT_SHEET}) {
        SCOPED_TRACE(command);
        // Each command starts from empty records, so the counts checked below belong to that
        // command alone.
        world.fileDialogs.clear();
        world.boxes.clear();
        world.jobs.clear();
        const std::string chosen = folder + "/kite page.pdf";
        // The queued choice answers the next file dialog with this path.
        world.fileChoices.push_back(ScriptedWorld::FileChoice {chosen, 1});
        std::string dialogShows;
        // Runs for each band and records what the abort dialog names while the file is written;
        // the port buffer is larger because it holds the whole path.
        world.onBand = [&](int) {
            char name[64], port[256];
            GetDlgItemText(AbortDialog, IDC_PRINTER_NAME, name, sizeof name);
            GetDlgItemText(AbortDialog, IDC_PRINTER_PORT, port, sizeof port);
            dialogShows = std::string(name) + " on " + port;
        };
        PrintFromMenu(command);

        ASSERT_EQ(world.fileDialogs.size(), 1u);
        const ScriptedWorld::FileDialog& dialog = world.fileDialogs[0];
        EXPECT_TRUE(dialog.save);
        EXPECT_EQ(dialog.startName, "Kite.pdf") << "named after the drawing, in the current folder";
        ASSERT_EQ(dialog.filters.size(), 1u);
        EXPECT_EQ(dialog.filters[0].patterns, "*.PDF");
        EXPECT_TRUE(dialog.flags & OFN_OVERWRITEPROMPT);

        ASSERT_EQ(world.jobs.size(), 1u);
        EXPECT_TRUE(world.jobs[0].printer.toFile);
        EXPECT_EQ(world.jobs[0].printer.name, chosen);
        // A job sent to a file is titled with the drawing's name alone.
        EXPECT_EQ(world.jobs[0].title, "Kite");
        EXPECT_TRUE(world.jobs[0].ended);
        EXPECT_EQ(dialogShows, "PDF file on " + chosen);
        ASSERT_EQ(world.boxes.size(), 1u);
        EXPECT_EQ(world.boxes[0].text, "The printout was saved as " + chosen);
        EXPECT_EQ(world.boxes[0].caption, "Pintora");
        EXPECT_EQ(world.boxes[0].style & 0xF0, MB_ICONINFORMATION);
        EXPECT_TRUE(IsWindowEnabled(MainWindow));
        EXPECT_EQ(AbortDialog, nullptr);
    }
    // Puts the working directory back to the folder read at the start, so the test leaves it as it
    // found it.
    std::filesystem::current_path(folder);
}

TEST_F(PrintTest, WithoutAPrinterDecliningTheFileEndsQuietly)
{
    // No file choice is queued, so the save dialog is declined.
    world.systemPrinter.reset();
    Print();
    ASSERT_EQ(world.fileDialogs.size(), 1u);
    EXPECT_EQ(world.fileDialogs[0].startName, "untitled.pdf");
    EXPECT_TRUE(world.jobs.empty());
    EXPECT_TRUE(world.boxes.empty());
    EXPECT_TRUE(IsWindowEnabled(MainWindow));
    EXPECT_EQ(AbortDialog, nullptr);
}

TEST_F(PrintTest, TheAbortDialogNamesThePrinterWhileTheMainWindowWaits)
{
    std::string shown;
    bool mainEnabled = true;
    world.onBand = [&](int band) {
        // Only the first band is examined; by then the abort dialog is up and the main window is
        // disabled.
        if (band != 0) return;
        char name[64], port[64];
        GetDlgItemText(AbortDialog, IDC_PRINTER_NAME, name, sizeof name);
        GetDlgItemText(AbortDialog, IDC_PRINTER_PORT, port, sizeof port);
        shown = std::string(name) + " on " + port;
        mainEnabled = IsWindowEnabled(MainWindow);
    };
    Print();
    EXPECT_EQ(shown, "Laser on CUPS");
    EXPECT_FALSE(mainEnabled);
    EXPECT_TRUE(IsWindowEnabled(MainWindow));
}

TEST_F(PrintTest, CancelDuringTheJobEndsItWithNoPageAndNoMessage)
{
    int lastBand = -1;
    world.onBand = [&](int band) {
        lastBand = band;
        // Cancel is pressed on the third band, index 2.
        if (band != 2) return;
        // A person clicks Cancel while the page goes out.
        HWND cancel = GetDlgItem(AbortDialog, IDCANCEL);
        RECT r;
        GetClientRect(cancel, &r);
        // A press and a release at the button's centre make a real click rather than a command
        // message.
        TestMouse(cancel, WM_LBUTTONDOWN, r.right / 2, r.bottom / 2);
        TestMouse(cancel, WM_LBUTTONUP, r.right / 2, r.bottom / 2);
    };
    Print();
    ASSERT_EQ(world.jobs.size(), 1u);
    // lastBand still at 2 shows that no band followed the click.
    EXPECT_EQ(lastBand, 2) << "no band went out after Cancel";
    EXPECT_TRUE(world.jobs[0].aborted);
    EXPECT_FALSE(world.jobs[0].pageEnded);
    EXPECT_FALSE(world.jobs[0].ended);
    EXPECT_TRUE(world.boxes.empty());
    EXPECT_TRUE(IsWindowEnabled(MainWindow));
    EXPECT_EQ(AbortDialog, nullptr);
    EXPECT_EQ(world.printersOpen, 0);
}

TEST_F(PrintTest, PrinterFailuresAreReportedAndTheJobIsNotEnded)
{
    struct Case {
        bool starts, prints, taken;
        const char* message;
    };
    // Each case makes one step fail: starting the job, printing the page, or the queue taking the
    // ended job. The first step has its own message, and the other two share one.
    for (const Case& c : {Case {false, true, true, "Unable to start print job"},
             Case {true, false, true, "General Printer Error"},
             // The queue refuses the finished job, as one set to reject jobs does.
             Case {true, true, false, "General Printer Error"}}) {
        SCOPED_TRACE(c.message);
        world.jobsStart = c.starts;
        world.pagesPrint = c.prints;
        world.jobsEnd = c.taken;
        world.boxes.clear();
        world.jobs.clear();
        Print();
        ASSERT_EQ(world.boxes.size(), 1u);
        EXPECT_EQ(world.boxes[0].text, c.message);
        EXPECT_EQ(world.boxes[0].caption, "Pintora");
        EXPECT_EQ(world.boxes[0].style & 0xF0, MB_ICONSTOP);
        // The first case may record no job at all; whatever jobs were recorded, none may count as
        // ended.
        for (const auto& job : world.jobs)
            EXPECT_FALSE(job.ended);
        EXPECT_TRUE(IsWindowEnabled(MainWindow));
        EXPECT_EQ(AbortDialog, nullptr);
        EXPECT_EQ(world.printersOpen, 0);
    }
}

TEST_F(PrintTest, ClosingTheProgramDuringTheJobEndsItOnceThePageIsOut)
{
    world.onBand = [](int band) {
        // What a termination signal does: ask the main window to close.
        if (band == 2) PostMessage(MainWindow, WM_CLOSE, 0, 0);
    };
    Print();
    // The window is gone, yet the job was still ended: the close was held until the page was out.
    EXPECT_EQ(MainWindow, nullptr);
    EXPECT_TRUE(closed) << "the quit request reached the main loop";
    ASSERT_EQ(world.jobs.size(), 1u);
    EXPECT_TRUE(world.jobs[0].ended);
    EXPECT_EQ(world.printersOpen, 0);
    // EndProgram runs only when the quit reached the main loop, as closed shows.
    if (closed) EndProgram();
}

} // namespace
