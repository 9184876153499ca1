/*
 * Checks which printer a job goes to as the system default, Print Setup choices and settings
 * messages change it, and also covers printing to a file chosen in setup and the printer context
 * handed to the font dialog. NextJobPrinter prints once and reads the recorded job, SettingsChange
 * delivers WM_WININICHANGE and pumps, and TearDown forgets the remembered printer so that no
 * choice carries into the next test.
 */
#include "canvas_fixture.h"

#include "app/app.h"
#include "document/document.h"
#include "platform/testing.h"
#include "print/print.h"
#include "resources/resource.h"

#include <string>

namespace {

class PrinterSetupTest : public CanvasTest {
protected:
    void TearDown() override
    {
        // Canvas teardown runs first, then ForgetPrinter drops the printer the program holds, so
        // the next test starts from the system default.
        CanvasTest::TearDown();
        ForgetPrinter();
    }

    static PrinterSettings Printer(const char* name)
    {
        // Only the name is set; every other setting keeps its default.
        PrinterSettings printer;
        printer.name = name;
        return printer;
    }

    // The printer the next job goes to.
    std::string NextJobPrinter()
    {
        world.jobs.clear();
        Command(CMD_PRINT);
        // Returns an empty string when the command made no job.
        return world.jobs.empty() ? "" : world.jobs.back().printer.name;
    }

    void SettingsChange()
    {
        // Sent, so the program handles it before Pump runs anything it posted.
        SendMessage(MainWindow, WM_WININICHANGE, 0, 0);
        Pump();
    }
};

TEST_F(PrinterSetupTest, TheDefaultPrinterIsForgottenWhenTheSystemsSettingsChange)
{
    world.systemPrinter = Printer("Laser");
    EXPECT_EQ(NextJobPrinter(), "Laser");
    world.systemPrinter = Printer("Inkjet");
    // The program keeps the printer it found first; changing only the system default does not move
    // the next job.
    EXPECT_EQ(NextJobPrinter(), "Laser") << "kept until the system says its settings changed";
    SettingsChange();
    EXPECT_EQ(NextJobPrinter(), "Inkjet");
}

TEST_F(PrinterSetupTest, APrinterChosenInSetupStaysThroughSettingsChanges)
{
    world.systemPrinter = Printer("Laser");
    PrinterSettings office = Printer("Office");
    office.copies = 2;
    world.setupChoices.push_back(office);
    // The queued Office settings answer the setup dialog as if a person had picked them.
    Command(CMD_PRINT_SETUP);
    ASSERT_EQ(world.setupStarts.size(), 1u);
    EXPECT_EQ(world.setupStarts[0].name, "Laser") << "the dialog starts at the default printer";

    // A device-mode change and a settings change both follow, and neither replaces the printer
    // chosen in setup.
    SendMessage(MainWindow, WM_DEVMODECHANGE, 0, 0);
    world.systemPrinter = Printer("Inkjet");
    SettingsChange();
    EXPECT_EQ(NextJobPrinter(), "Office");
    EXPECT_EQ(world.jobs.back().printer.copies, 2);

    // Cancel keeps the choice; the next setup starts from it.
    Command(CMD_PRINT_SETUP);
    ASSERT_EQ(world.setupStarts.size(), 2u);
    EXPECT_EQ(world.setupStarts[1].name, "Office");
    EXPECT_EQ(NextJobPrinter(), "Office");
}

TEST_F(PrinterSetupTest, PrintingToAFileNamesTheFileInTheAbortDialogAndAfterwards)
{
    PrinterSettings file;
    file.toFile = true;
    file.name = "/home/parent/drawing.pdf";
    world.setupChoices.push_back(file);
    Command(CMD_PRINT_SETUP);
    std::string shown;
    world.onBand = [&](int) {
        char name[64], port[64];
        GetDlgItemText(AbortDialog, IDC_PRINTER_NAME, name, sizeof name);
        GetDlgItemText(AbortDialog, IDC_PRINTER_PORT, port, sizeof port);
        shown = std::string(name) + " on " + port;
    };
    EXPECT_EQ(NextJobPrinter(), "/home/parent/drawing.pdf");
    EXPECT_TRUE(world.jobs.back().printer.toFile);
    EXPECT_EQ(world.jobs.back().title, "untitled") << "a file is titled after the drawing";
    EXPECT_EQ(shown, "PDF file on /home/parent/drawing.pdf");
    // The file was chosen in another dialog, long before: the job says where it went.
    ASSERT_EQ(world.boxes.size(), 1u);
    EXPECT_EQ(world.boxes[0].text, "The printout was saved as /home/parent/drawing.pdf");
    EXPECT_EQ(world.boxes[0].style & 0xF0, MB_ICONINFORMATION);
}

TEST_F(PrinterSetupTest, TheFontDialogIsGivenAPrinterContextAndItIsClosedAfterwards)
{
    world.systemPrinter = Printer("Laser");
    Command(CMD_FONT);
    ASSERT_EQ(world.fontDialogPrinters.size(), 1u);
    // True means a printer context was passed to the dialog.
    EXPECT_TRUE(world.fontDialogPrinters[0]);
    // That context was released once the dialog closed.
    EXPECT_EQ(world.printersOpen, 0);

    world.systemPrinter.reset();
    Command(CMD_FONT);
    EXPECT_FALSE(world.fontDialogPrinters[1]) << "without a printer the dialog lists screen fonts";
}

} // namespace
