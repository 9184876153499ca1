#include "platform/window/qt_world.h"

#include "platform/gdi.h"
#include "platform/window/window_state.h"

#include <QApplication>
#include <QAudioDevice>
#include <QColorDialog>
#include <QCursor>
#include <QEventLoop>
#include <QFileInfo>
#include <QFontDialog>
#include <QMediaDevices>
#include <QMessageBox>
#include <QScreen>
#include <QSoundEffect>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

QWidget* ownerWidget(HWND owner)
{
    WindowState* window = TopLevelOf(LiveWindow(owner));
    return window ? window->frame : nullptr;
}

QMessageBox::Icon iconOf(UINT style)
{
    switch (style & 0xF0) {
    case MB_ICONHAND: return QMessageBox::Critical;
    case MB_ICONQUESTION: return QMessageBox::Question;
    case MB_ICONEXCLAMATION: return QMessageBox::Warning;
    case MB_ICONINFORMATION: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
    }
}

QFont fontOf(const LOGFONT& logFont)
{
    QFont font;
    if (logFont.lfFaceName[0]) font.setFamily(QString::fromLocal8Bit(logFont.lfFaceName));
    if (logFont.lfHeight != 0) font.setPixelSize(std::abs(logFont.lfHeight));
    font.setBold(logFont.lfWeight >= FW_BOLD);
    font.setItalic(logFont.lfItalic != 0);
    return font;
}

int pixelHeightOf(const QFont& font)
{
    if (font.pixelSize() > 0) return font.pixelSize();
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double dpi = screen ? screen->logicalDotsPerInchY() : 96.0;
    return static_cast<int>(std::lround(font.pointSizeF() * dpi / 72.0));
}

QtWorld* activeQtWorld = nullptr;

} // namespace

QtWorld::QtWorld()
{
    activeQtWorld = this;
}

QtWorld::~QtWorld()
{
    if (activeQtWorld == this) activeQtWorld = nullptr;
}

int QtWorld::messageBox(HWND owner, const std::string& text, const std::string& caption, UINT style)
{
    QMessageBox box(iconOf(style), QString::fromLocal8Bit(caption.c_str()),
        QString::fromLocal8Bit(text.c_str()), QMessageBox::NoButton, ownerWidget(owner));
    switch (style & 0x0F) {
    case MB_OKCANCEL: box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
    case MB_YESNOCANCEL:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        break;
    case MB_YESNO: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
    default: box.setStandardButtons(QMessageBox::Ok); break;
    }
    switch (box.exec()) {
    case QMessageBox::Yes: return IDYES;
    case QMessageBox::No: return IDNO;
    case QMessageBox::Cancel: return IDCANCEL;
    default: return IDOK;
    }
}

void QtWorld::beep(UINT)
{
    QApplication::beep();
}

bool QtWorld::playSound(const std::string& path, UINT flags)
{
    const QFileInfo file(QString::fromLocal8Bit(path.c_str()));
    if (!file.isFile() || !file.isReadable() || QMediaDevices::audioOutputs().isEmpty())
        return false;
    stopSound();
    sound_ = std::make_unique<QSoundEffect>();
    sound_->setSource(QUrl::fromLocalFile(file.absoluteFilePath()));
    sound_->play();
    if (flags & SND_ASYNC) return true;
    // Synchronous: the call returns when the sound has ended (or failed to load).
    QEventLoop wait;
    QSoundEffect* effect = sound_.get();
    bool failed = false;
    QObject::connect(effect, &QSoundEffect::playingChanged, &wait, [&] {
        if (!effect->isPlaying()) wait.quit();
    });
    QObject::connect(effect, &QSoundEffect::statusChanged, &wait, [&] {
        if (effect->status() == QSoundEffect::Error) {
            failed = true;
            wait.quit();
        }
    });
    QTimer::singleShot(60000, &wait, &QEventLoop::quit);
    if (effect->status() != QSoundEffect::Error)
        wait.exec(QEventLoop::ExcludeUserInputEvents);
    else
        failed = true;
    return !failed;
}

void QtWorld::stopSound()
{
    if (sound_) sound_->stop();
}

bool QtWorld::chooseColour(CHOOSECOLOR& choice)
{
    const COLORREF start = choice.rgbResult;
    const QColor colour
        = QColorDialog::getColor(QColor(GetRValue(start), GetGValue(start), GetBValue(start)),
            ownerWidget(choice.hwndOwner));
    if (!colour.isValid()) return false;
    choice.rgbResult = RGB(colour.red(), colour.green(), colour.blue());
    return true;
}

bool QtWorld::chooseFont(CHOOSEFONT& choice)
{
    if (!choice.lpLogFont) return false;
    bool accepted = false;
    const QFont start
        = (choice.Flags & CF_INITTOLOGFONTSTRUCT) ? fontOf(*choice.lpLogFont) : QFont();
    const QFont font = QFontDialog::getFont(&accepted, start, ownerWidget(choice.hwndOwner));
    if (!accepted) return false;
    LOGFONT& out = *choice.lpLogFont;
    const int pixels = pixelHeightOf(font);
    out.lfHeight = -pixels;
    out.lfWidth = 0;
    out.lfWeight = font.bold() ? FW_BOLD : FW_NORMAL;
    out.lfItalic = font.italic() ? 1 : 0;
    const std::string face = font.family().toStdString();
    std::memset(out.lfFaceName, 0, sizeof out.lfFaceName);
    std::memcpy(out.lfFaceName, face.data(), std::min(face.size(), sizeof out.lfFaceName - 1));
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double dpi = screen ? screen->logicalDotsPerInchY() : 96.0;
    choice.iPointSize = static_cast<int>(std::lround(pixels * 720.0 / dpi));
    return true;
}

POINT QtWorld::cursorPos()
{
    const QPoint p = QCursor::pos();
    return {p.x(), p.y()};
}

void QtWorld::setCursorPos(POINT screen)
{
    QCursor::setPos(screen.x, screen.y);
}

void QtWorld::clipCursor(const RECT* screen)
{
    clipped_ = screen != nullptr;
    if (screen) clip_ = *screen;
    if (auto* app = QCoreApplication::instance()) {
        app->removeEventFilter(this);
        if (clipped_) app->installEventFilter(this);
    }
}

bool QtWorld::eventFilter(QObject* watched, QEvent* event)
{
    if (clipped_ && event->type() == QEvent::MouseMove) {
        const QPoint p = QCursor::pos();
        const int x = std::clamp(p.x(), clip_.left, std::max(clip_.left, clip_.right - 1));
        const int y = std::clamp(p.y(), clip_.top, std::max(clip_.top, clip_.bottom - 1));
        if (x != p.x() || y != p.y()) QCursor::setPos(x, y);
    }
    return QObject::eventFilter(watched, event);
}

bool IsQtWorldInUse()
{
    return activeQtWorld && &Outside() == activeQtWorld;
}
