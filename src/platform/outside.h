#pragma once

#include "graphics/image.h"
#include "platform/types.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

// Everything that reaches the world outside the program's windows: message
// boxes, beeps, sound, common dialogs, the mouse pointer. The Qt implementation
// is the default; tests install a scripted one (platform/scripted_world.h).

inline constexpr UINT MB_OK = 0x0000;
inline constexpr UINT MB_OKCANCEL = 0x0001;
inline constexpr UINT MB_YESNOCANCEL = 0x0003;
inline constexpr UINT MB_YESNO = 0x0004;
inline constexpr UINT MB_ICONHAND = 0x0010;
inline constexpr UINT MB_ICONSTOP = 0x0010;
inline constexpr UINT MB_ICONQUESTION = 0x0020;
inline constexpr UINT MB_ICONEXCLAMATION = 0x0030;
inline constexpr UINT MB_ICONINFORMATION = 0x0040;
inline constexpr UINT MB_ICONASTERISK = 0x0040;
inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;
inline constexpr int IDYES = 6;
inline constexpr int IDNO = 7;

inline constexpr UINT SND_SYNC = 0x0000;
inline constexpr UINT SND_ASYNC = 0x0001;
inline constexpr UINT SND_NODEFAULT = 0x0002;

// Modal: the owner is disabled while the box is up. Returns IDOK, IDYES, IDNO or IDCANCEL.
int MessageBox(HWND owner, const char* text, const char* caption, UINT style);
// type 0xFFFFFFFF, 0 or an MB_ICON value.
BOOL MessageBeep(UINT type);
// Plays a wave file; null stops what plays. SND_ASYNC returns at once, else
// the call returns when the sound has ended. False when the file is missing,
// unreadable or there is no audio output.
BOOL sndPlaySound(const char* path, UINT flags);

struct CHOOSECOLOR {
    HWND hwndOwner = nullptr;
    COLORREF rgbResult = 0; // in: the starting colour; out: the choice
    COLORREF* lpCustColors = nullptr; // 16 entries
    DWORD Flags = 0;
};
inline constexpr DWORD CC_RGBINIT = 0x0001;
inline constexpr DWORD CC_FULLOPEN = 0x0002;
BOOL ChooseColor(CHOOSECOLOR* choice);

struct LOGFONT;
struct CHOOSEFONT {
    HWND hwndOwner = nullptr;
    HDC hDC = nullptr; // printer context for printer fonts, or null
    LOGFONT* lpLogFont = nullptr; // in: the starting font; out: the choice
    int iPointSize = 0; // out: tenths of a point
    DWORD Flags = 0;
};
inline constexpr DWORD CF_SCREENFONTS = 0x0001;
inline constexpr DWORD CF_PRINTERFONTS = 0x0002;
inline constexpr DWORD CF_BOTH = 0x0003;
inline constexpr DWORD CF_INITTOLOGFONTSTRUCT = 0x0040;
BOOL ChooseFont(CHOOSEFONT* choice);

// A printer as the outside world knows it, and the settings chosen for it.
struct PrinterSettings {
    bool toFile = false; // a PDF file instead of a print queue
    std::string name; // the queue's name; for a file, the file's path
    bool isDefault = false; // the system's default printer
    int orientation = 0; // DMORIENT_, 0 for the printer's own
    int paperSize = 0; // the system dialog's page size id, 0 for the printer's own
    int copies = 1;
    int colour = 0; // DMCOLOR_, 0 for the printer's own
    int duplex = 0; // DMDUP_, 0 for the printer's own
};

// One open printer: its page, and a job that is sent a page in bands.
class PrinterDevice {
public:
    virtual ~PrinterDevice() = default;
    // The printable area in pixels and the pixels per inch.
    virtual int pageWidth() const = 0;
    virtual int pageHeight() const = 0;
    virtual int dotsPerInch() const = 0;
    virtual bool startJob(const std::string& title) = 0;
    // Rows [top, top + rows) of the page, which is pageWidth() wide.
    virtual bool printBand(const gfx::Image& page, int top, int rows) = 0;
    virtual bool endPage() = 0;
    // Nothing of the job reaches the printer (or the file).
    virtual void abortJob() = 0;
    virtual bool endJob() = 0;
};
// Open and save dialogs. After a dialog closes with a file chosen, the
// current directory is that file's folder.
struct OPENFILENAME {
    HWND hwndOwner = nullptr;
    // Pairs of description and pattern list ("*.BMP; *.DIB"), each
    // NUL-terminated, the whole list ended by an empty text.
    const char* lpstrFilter = nullptr;
    DWORD nFilterIndex = 0; // 1-based; out: the filter in effect when the dialog closed
    char* lpstrFile = nullptr; // in: the starting name; out: the chosen path
    DWORD nMaxFile = 0;
    // Save dialog only: when not null, a name chosen without an extension gets
    // this one, or, when it is empty, the first extension of the chosen filter
    // ("*.BMP; *.DIB" gives ".BMP"); the overwrite question is about that name.
    const char* lpstrDefExt = nullptr;
    DWORD Flags = 0;
};
inline constexpr DWORD OFN_OVERWRITEPROMPT = 0x0002;
inline constexpr DWORD OFN_HIDEREADONLY = 0x0004;
inline constexpr DWORD OFN_PATHMUSTEXIST = 0x0800;
BOOL GetOpenFileName(OPENFILENAME* request);
BOOL GetSaveFileName(OPENFILENAME* request);
struct FileFilter {
    std::string description;
    std::string patterns;
};
std::vector<FileFilter> FileFiltersOf(const char* filterList);
// The extension (without its ".") the save dialog adds to a name chosen
// without one under the filter `filterIndex`; empty when it adds none.
std::string ExtensionToAdd(const OPENFILENAME& request, DWORD filterIndex);

// The seam itself. Each call stands for one kind of outside request.
class OutsideWorld {
public:
    virtual ~OutsideWorld() = default;
    virtual int messageBox(
        HWND owner, const std::string& text, const std::string& caption, UINT style)
        = 0;
    virtual void beep(UINT type) = 0;
    virtual bool playSound(const std::string& path, UINT flags) = 0;
    virtual void stopSound() = 0;
    virtual bool chooseColour(CHOOSECOLOR& choice) = 0;
    virtual bool chooseFont(CHOOSEFONT& choice) = 0;
    // The open (save false) or save dialog; true with a file chosen.
    virtual bool chooseFile(OPENFILENAME& request, bool save) = 0;
    // The pointer in screen coordinates.
    virtual POINT cursorPos() = 0;
    virtual void setCursorPos(POINT screen) = 0;
    virtual void clipCursor(const RECT* screen) = 0;

    // The clipboard. An image is Colour32; SVG is the document's bytes.
    virtual bool clipboardHasImage() = 0;
    virtual bool clipboardHasSvg() = 0;
    virtual std::optional<gfx::Image> clipboardImage() = 0;
    virtual std::optional<std::string> clipboardSvg() = 0;
    // Replaces what the clipboard holds by the picture (offered as an image and as PNG).
    virtual void setClipboardImage(const gfx::Image& picture) = 0;
    virtual void emptyClipboard() = 0;

    // Printers. Nothing when the system has no printer.
    virtual std::optional<PrinterSettings> defaultPrinter() = 0;
    // The system's print dialog, starting from settings; false for Cancel.
    virtual bool printSetupDialog(HWND owner, PrinterSettings& settings) = 0;
    // Null when the printer cannot be reached.
    virtual std::unique_ptr<PrinterDevice> openPrinter(const PrinterSettings& settings) = 0;

    // The help viewer: shows the file (HELP_INDEX), or closes (HELP_QUIT).
    virtual void showHelp(HWND owner, const std::string& file, UINT command) = 0;
};

// The world in use (never null). Setting null restores the Qt implementation.
OutsideWorld& Outside();
void SetOutsideWorld(OutsideWorld* world);
