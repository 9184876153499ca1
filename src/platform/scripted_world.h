#pragma once

#include "platform/gdi.h"
#include "platform/outside.h"

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// An outside world for tests: records every request and answers from a script.
class ScriptedWorld final : public OutsideWorld {
public:
    struct Box {
        HWND owner;
        std::string text;
        std::string caption;
        UINT style;
    };
    struct Sound {
        std::string path; // empty: a stop request
        UINT flags;
    };

    std::vector<Box> boxes;
    std::vector<UINT> beeps;
    std::vector<Sound> sounds;
    // Answers for message boxes, taken in order; IDOK (or IDYES for yes/no styles) when empty.
    std::deque<int> boxAnswers;
    // Whether sound "plays": false fails every sound as with no audio output.
    // A missing or unreadable file fails in any case.
    bool soundWorks = true;
    // Colour dialog answers: a colour, or nullopt for cancel. Empty: cancel.
    std::deque<std::optional<COLORREF>> colourChoices;
    // Font dialog answers: a font to return, or nullopt for cancel.
    std::deque<std::optional<LOGFONT>> fontChoices;
    // For each font dialog: whether it was given a printer context.
    std::vector<bool> fontDialogPrinters;
    struct FileDialog {
        bool save;
        HWND owner;
        std::vector<FileFilter> filters;
        DWORD filterIndex;
        std::string startName;
        DWORD flags;
    };
    struct FileChoice {
        std::string path;
        DWORD filterIndex;
    };
    std::vector<FileDialog> fileDialogs;
    // File dialog answers: a path and the filter in effect, or nullopt for cancel. Empty: cancel.
    std::deque<std::optional<FileChoice>> fileChoices;
    POINT pointer;
    RECT clip {};
    bool clipped = false;

    int messageBox(
        HWND owner, const std::string& text, const std::string& caption, UINT style) override;
    void beep(UINT type) override;
    bool playSound(const std::string& path, UINT flags) override;
    void stopSound() override;
    bool chooseColour(CHOOSECOLOR& choice) override;
    bool chooseFont(CHOOSEFONT& choice) override;
    bool chooseFile(OPENFILENAME& request, bool save) override;
    POINT cursorPos() override { return pointer; }
    void setCursorPos(POINT screen) override { pointer = screen; }
    void clipCursor(const RECT* screen) override;

    // The clipboard: what it holds, in either format or both.
    std::optional<gfx::Image> clipboardPicture;
    std::optional<std::string> clipboardSvgText;
    bool clipboardHasImage() override { return clipboardPicture.has_value(); }
    bool clipboardHasSvg() override { return clipboardSvgText.has_value(); }
    std::optional<gfx::Image> clipboardImage() override { return clipboardPicture; }
    std::optional<std::string> clipboardSvg() override { return clipboardSvgText; }
    void setClipboardImage(const gfx::Image& picture) override;
    void emptyClipboard() override;

    // Printers. The default printer is the system's (none: no printer at all);
    // setup answers are taken in order (nullopt or none left: Cancel).
    std::optional<PrinterSettings> systemPrinter;
    std::deque<std::optional<PrinterSettings>> setupChoices;
    std::vector<PrinterSettings> setupStarts; // what each setup dialog was opened with
    // Printers by name that cannot be reached; every other one can.
    std::vector<std::string> unreachablePrinters;
    // The printable page every printer has: 8 x 10.5 inches at 300 per inch.
    int pageWidth = 2400;
    int pageHeight = 3150;
    int dotsPerInch = 300;
    bool jobsStart = true;
    bool pagesPrint = true;
    // Whether a finished job is taken (a print queue may refuse it).
    bool jobsEnd = true;
    // Called as each band arrives (0, 1, ...), while the job runs.
    std::function<void(int band)> onBand;
    struct Job {
        PrinterSettings printer;
        std::string title;
        gfx::Image page; // white until bands arrive
        std::vector<gfx::Image> pages; // every page that went out, in order
        int bands = 0;
        bool pageEnded = false;
        bool ended = false; // taken by the spooler
        bool aborted = false;
    };
    std::vector<Job> jobs;
    int printersOpen = 0; // devices not yet closed
    std::optional<PrinterSettings> defaultPrinter() override { return systemPrinter; }
    bool printSetupDialog(HWND owner, PrinterSettings& settings) override;
    std::unique_ptr<PrinterDevice> openPrinter(const PrinterSettings& settings) override;

    // Help requests, in order.
    struct Help {
        HWND owner;
        std::string file;
        UINT command;
    };
    std::vector<Help> helps;
    void showHelp(HWND owner, const std::string& file, UINT command) override
    {
        helps.push_back({owner, file, command});
    }
};
