#pragma once

// The outside world as a person meets it: Qt dialogs, Qt Multimedia, the real pointer.

#include "platform/outside.h"

#include <QObject>

#include <memory>

class QFont;
class QSoundEffect;
struct LOGFONT;

class QtWorld final : public QObject, public OutsideWorld {
public:
    QtWorld();
    ~QtWorld() override;

    int messageBox(
        HWND owner, const std::string& text, const std::string& caption, UINT style) override;
    void beep(UINT type) override;
    bool playSound(const std::string& path, UINT flags) override;
    void stopSound() override;
    bool chooseColour(CHOOSECOLOR& choice) override;
    bool chooseFont(CHOOSEFONT& choice) override;
    bool chooseFile(OPENFILENAME& request, bool save) override; // in qt_file_dialog.cpp
    POINT cursorPos() override;
    void setCursorPos(POINT screen) override;
    void clipCursor(const RECT* screen) override;

    // The system clipboard (window/qt_clipboard.cpp).
    bool clipboardHasImage() override;
    bool clipboardHasSvg() override;
    std::optional<gfx::Image> clipboardImage() override;
    std::optional<std::string> clipboardSvg() override;
    void setClipboardImage(const gfx::Image& picture) override;
    void emptyClipboard() override;

    // Print queues and PDF files over Qt Print Support (print/qt_printers.cpp).
    std::optional<PrinterSettings> defaultPrinter() override;
    bool printSetupDialog(HWND owner, PrinterSettings& settings) override;
    std::unique_ptr<PrinterDevice> openPrinter(const PrinterSettings& settings) override;

    // The help viewer window (window/qt_help_viewer.cpp).
    void showHelp(HWND owner, const std::string& file, UINT command) override;

protected:
    // Keeps the pointer inside the confinement rectangle, which Qt cannot do itself.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::unique_ptr<QSoundEffect> sound_;
    bool clipped_ = false;
    RECT clip_ {};
};

bool IsQtWorldInUse();

// The font dialog's choice as a logical font: face, character height, exact
// weight, italic, underline and strike-out.
void LogFontFromQFont(const QFont& font, LOGFONT* out);
// Nothing of Qt's dialogs is stored in the user's settings folder.
void KeepQtDialogSettingsOffDisk();
// An asynchronous sound that fails after it started gives the error beep.
void BeepWhenPlayingFails(QSoundEffect* effect);
// Lets top-level windows know (WM_DEVMODECHANGE) when the default printer has changed.
void WatchPrinterSettings();
