#include "platform/window/qt_world.h"

#include "platform/gdi.h"
#include "platform/window/window_state.h"

#include <QApplication>
#include <QAudioDevice>
#include <QColorDialog>
#include <QCursor>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QFontDialog>
#include <QMediaDevices>
#include <QMessageBox>
#include <QMouseEvent>
#include <QScreen>
#include <QSettings>
#include <QSoundEffect>
#include <QTimer>
#include <QWidget>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>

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
    if (logFont.lfWeight > 0) font.setWeight(static_cast<QFont::Weight>(logFont.lfWeight));
    font.setItalic(logFont.lfItalic != 0);
    font.setUnderline(logFont.lfUnderline != 0);
    font.setStrikeOut(logFont.lfStrikeOut != 0);
    return font;
}

int pixelHeightOf(const QFont& font)
{
    if (font.pixelSize() > 0) return font.pixelSize();
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double dpi = screen ? screen->logicalDotsPerInchY() : 96.0;
    return static_cast<int>(std::lround(font.pointSizeF() * dpi / 72.0));
}

// The playing time of a PCM wave file; nothing when the file cannot be read as one.
std::optional<int> waveMilliseconds(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    const QByteArray riff = file.read(12);
    if (riff.size() != 12 || !riff.startsWith("RIFF") || riff.mid(8, 4) != "WAVE")
        return std::nullopt;
    quint32 bytesPerSecond = 0;
    for (;;) {
        const QByteArray header = file.read(8);
        if (header.size() != 8) return std::nullopt;
        const quint32 size = qFromLittleEndian<quint32>(header.constData() + 4);
        const qint64 next = file.pos() + size + (size & 1);
        if (header.startsWith("fmt ")) {
            const QByteArray format = file.read(16);
            if (format.size() != 16) return std::nullopt;
            bytesPerSecond = qFromLittleEndian<quint32>(format.constData() + 8);
        } else if (header.startsWith("data")) {
            if (bytesPerSecond == 0) return std::nullopt;
            const qint64 available = std::min<qint64>(size, file.size() - file.pos());
            return static_cast<int>(std::min<qint64>(available * 1000 / bytesPerSecond, 600000));
        }
        if (!file.seek(next)) return std::nullopt;
    }
}

QtWorld* activeQtWorld = nullptr;
constexpr int CustomColourCount = 16;

} // namespace

void KeepQtDialogSettingsOffDisk()
{
    // Qt's dialogs keep their state (custom colours, recent folders) in a
    // "QtProject" settings file in the user's folder. The program keeps
    // nothing there; pointing the user scope at a path that cannot be a
    // folder makes every such write fail quietly. The profile is not a
    // QSettings file, so it is not affected.
    for (QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
        QSettings::setPath(format, QSettings::UserScope, QStringLiteral("/dev/null"));
}

void BeepWhenPlayingFails(QSoundEffect* effect)
{
    // The caller was told that the sound plays; when Qt finds out later that
    // it cannot (undecodable data, a device error), the failure still sounds.
    QObject::connect(effect, &QSoundEffect::statusChanged, effect, [effect] {
        if (effect->status() == QSoundEffect::Error) MessageBeep(MB_ICONHAND);
    });
}

QtWorld::QtWorld()
{
    activeQtWorld = this;
    KeepQtDialogSettingsOffDisk();
    WatchPrinterSettings();
}

QtWorld::~QtWorld()
{
    if (activeQtWorld == this) activeQtWorld = nullptr;
}

int QtWorld::messageBox(HWND owner, const std::string& text, const std::string& caption, UINT style)
{
    QMessageBox box(iconOf(style), QString::fromLocal8Bit(caption.c_str()),
        QString::fromLocal8Bit(text.c_str()), QMessageBox::NoButton, ownerWidget(owner));
    // A message may name a file the user wants to find: its text can be copied.
    // The buttons keep the keyboard; a click gives it to the text.
    box.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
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
    // A new sound always cuts off the one playing, even when it cannot play itself.
    stopSound();
    sound_.reset();
    const QString file = QFileInfo(QString::fromLocal8Bit(path.c_str())).absoluteFilePath();
    const std::optional<int> length = waveMilliseconds(file);
    if (!length || QMediaDevices::audioOutputs().isEmpty()) {
        if (!(flags & SND_NODEFAULT)) QApplication::beep();
        return false;
    }
    sound_ = std::make_unique<QSoundEffect>();
    QSoundEffect* effect = sound_.get();
    // Watched before the source is set: on a busy machine Qt's loader thread
    // can find the data undecodable before setSource returns.
    if (flags & SND_ASYNC) BeepWhenPlayingFails(effect);
    effect->setSource(QUrl::fromLocalFile(file));
    if (flags & SND_ASYNC) {
        effect->play();
        return true;
    }

    // Synchronous: the call returns when the sound has ended, failed, or ran
    // well past its length, so that a stuck audio device never holds the program.
    QEventLoop wait;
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
    QTimer::singleShot(*length + 2000, &wait, &QEventLoop::quit);
    effect->play();
    const QSoundEffect::Status status = effect->status();
    if (status == QSoundEffect::Error || status == QSoundEffect::Null) return false;
    wait.exec(QEventLoop::ExcludeUserInputEvents);
    return !failed;
}

void QtWorld::stopSound()
{
    if (sound_) sound_->stop();
}

bool QtWorld::chooseColour(CHOOSECOLOR& choice)
{
    // The custom colours are the caller's, in and out, as on the old platform;
    // Qt's own come from and go to its settings file, which must not happen.
    for (int i = 0; i < CustomColourCount; ++i) {
        const COLORREF c = choice.lpCustColors ? choice.lpCustColors[i] : 0x00FFFFFF;
        QColorDialog::setCustomColor(i, QColor(GetRValue(c), GetGValue(c), GetBValue(c)));
    }
    const COLORREF start = choice.rgbResult;
    const QColor colour
        = QColorDialog::getColor(QColor(GetRValue(start), GetGValue(start), GetBValue(start)),
            ownerWidget(choice.hwndOwner));
    if (choice.lpCustColors) {
        for (int i = 0; i < CustomColourCount; ++i) {
            const QColor c = QColorDialog::customColor(i);
            choice.lpCustColors[i] = RGB(c.red(), c.green(), c.blue());
        }
    }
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
    LogFontFromQFont(font, choice.lpLogFont);
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double dpi = screen ? screen->logicalDotsPerInchY() : 96.0;
    choice.iPointSize = static_cast<int>(std::lround(-choice.lpLogFont->lfHeight * 720.0 / dpi));
    return true;
}

void LogFontFromQFont(const QFont& font, LOGFONT* out)
{
    // The whole choice: both scales of weight run 100 to 900, and the effects count too.
    out->lfHeight = -pixelHeightOf(font);
    out->lfWidth = 0;
    out->lfWeight = font.weight();
    out->lfItalic = font.italic() ? 1 : 0;
    out->lfUnderline = font.underline() ? 1 : 0;
    out->lfStrikeOut = font.strikeOut() ? 1 : 0;
    const std::string face = font.family().toStdString();
    std::memset(out->lfFaceName, 0, sizeof out->lfFaceName);
    std::memcpy(out->lfFaceName, face.data(), std::min(face.size(), sizeof out->lfFaceName - 1));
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
    if (!clipped_ || event->type() != QEvent::MouseMove)
        return QObject::eventFilter(watched, event);
    auto* move = static_cast<QMouseEvent*>(event);
    const QPoint p = move->globalPosition().toPoint();
    const QPoint inside(std::clamp(p.x(), clip_.left, std::max(clip_.left, clip_.right - 1)),
        std::clamp(p.y(), clip_.top, std::max(clip_.top, clip_.bottom - 1)));
    if (inside == p) return QObject::eventFilter(watched, event);
    // The pointer is put back, and the widget sees the move at the edge
    // instead, so no message ever reports a point outside the confinement.
    QCursor::setPos(inside);
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget) return false; // the window hands the move on to its widget
    QMouseEvent atEdge(QEvent::MouseMove, QPointF(widget->mapFromGlobal(inside)), QPointF(inside),
        Qt::NoButton, move->buttons(), move->modifiers());
    QApplication::sendEvent(widget, &atEdge);
    return true;
}

bool IsQtWorldInUse()
{
    return activeQtWorld && &Outside() == activeQtWorld;
}
