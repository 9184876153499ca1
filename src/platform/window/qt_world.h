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
    POINT cursorPos() override;
    void setCursorPos(POINT screen) override;
    void clipCursor(const RECT* screen) override;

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
