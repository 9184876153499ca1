// Printing to a PDF file through Qt, as Print Setup's "PDF file" choice does:
// a finished job leaves the file, an abandoned one leaves nothing.
#include "platform/testing.h"
#include "platform/win16.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

class PdfPrinterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        TestStartPlatform();
        SetOutsideWorld(nullptr);
        // mkdtemp fills in the Xs in place, so the pattern has to be a writable array. Each run
        // gets its own folder.
        char pattern[] = "/tmp/pintora-pdf-XXXXXX";
        folder = mkdtemp(pattern);
        file = folder + "/drawing.pdf";
    }
    // Removes the folder with whatever each test left in it.
    void TearDown() override { std::filesystem::remove_all(folder); }

    // Starts a job and draws a black square an inch from the corner.
    HDC StartJob()
    {
        HDC printer = CreateDC("PDF", "PDF file", file.c_str(), nullptr);
        EXPECT_NE(printer, nullptr);
        if (!printer) return nullptr;
        const ABORTPROC proc = &PdfPrinterTest::GoOnUntilThirdBand;
        Escape(printer, SETABORTPROC, 0, &proc, nullptr);
        const char title[] = "Pintora - (untitled)   100%";
        // sizeof counts the terminating NUL, so one is taken off to pass the title's length.
        EXPECT_EQ(Escape(printer, STARTDOC, sizeof title - 1, title, nullptr), 1);
        // LOGPIXELSX is the number of device pixels per inch, so the square starts one inch from
        // the corner and is one inch wide.
        const int inch = GetDeviceCaps(printer, LOGPIXELSX);
        RECT square {inch, inch, 2 * inch, 2 * inch};
        FillRect(printer, &square, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
        return printer;
    }

    // Each call counts one band. Calls 1 and 2 always go on, and call 3 or any later one stops
    // only when cancelAtThirdBand is set.
    static BOOL GoOnUntilThirdBand(HDC, int) { return ++bands <= 2 || !cancelAtThirdBand; }

    std::string folder, file;
    // The abort procedure is static and gets no test object, so its counter and switch are static
    // too. Every test resets them before it starts a job.
    static inline int bands = 0;
    static inline bool cancelAtThirdBand = false;
};

TEST_F(PdfPrinterTest, AFinishedJobBecomesTheFile)
{
    bands = 0;
    cancelAtThirdBand = false;
    HDC printer = StartJob();
    ASSERT_NE(printer, nullptr);
    EXPECT_EQ(GetDeviceCaps(printer, LOGPIXELSY), 300);
    EXPECT_GT(GetDeviceCaps(printer, HORZRES), 2000) << "a page of paper at 300 per inch";
    EXPECT_EQ(Escape(printer, NEWFRAME, 0, nullptr, nullptr), 1);
    // More than two calls to the abort procedure show that the page was sent in several bands.
    EXPECT_GT(bands, 2) << "the page went out in bands";
    EXPECT_EQ(Escape(printer, ENDDOC, 0, nullptr, nullptr), 1);
    DeleteDC(printer);
    std::ifstream pdf(file, std::ios::binary);
    std::string start(5, '\0');
    pdf.read(start.data(), 5);
    EXPECT_EQ(start, "%PDF-");
    // The folder is expected to hold only the PDF, with no leftover file beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder),
                  std::filesystem::directory_iterator()),
        1)
        << "nothing but the file";
}

TEST_F(PdfPrinterTest, CancelBetweenBandsLeavesNoFile)
{
    // A file is already in place at the target path, so the test can see whether the cancelled job
    // touches it.
    std::ofstream(file) << "an older printout";
    bands = 0;
    cancelAtThirdBand = true;
    HDC printer = StartJob();
    ASSERT_NE(printer, nullptr);
    // The abort procedure returns false on its third call, so NEWFRAME reports SP_APPABORT and no
    // further band is asked for.
    EXPECT_EQ(Escape(printer, NEWFRAME, 0, nullptr, nullptr), SP_APPABORT);
    EXPECT_EQ(bands, 3);
    DeleteDC(printer);
    std::ifstream older(file);
    std::string text;
    std::getline(older, text);
    EXPECT_EQ(text, "an older printout") << "an abandoned job does not touch the file";
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder),
                  std::filesystem::directory_iterator()),
        1);
}

TEST_F(PdfPrinterTest, NoQueueOfThatNameGivesNoContext)
{
    // Neither name is a known queue, so both calls are expected to return no context.
    EXPECT_EQ(CreateDC("CUPS", "No such printer here", "CUPS", nullptr), nullptr);
    EXPECT_EQ(CreateDC("Laser", "Laser", "LPT1:", nullptr), nullptr);
}

} // namespace
