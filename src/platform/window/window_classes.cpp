/*
 * Keeps the list of window classes, both the built-in button, static and dialog classes and those
 * the program registers. It also answers colour and metric queries from Qt's palette and style.
 * The built-in classes are added on the first FindClass, which RegisterClass also calls, so they
 * always come first and a program class cannot take their names.
 */
#include "platform/dialog/dialog_state.h"
#include "platform/window/button_control.h"
#include "platform/window/window_state.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPalette>
#include <QScreen>
#include <QStyle>

#include <algorithm>
#include <cctype>
#include <memory>
#include <vector>

namespace {

// Each record is held by pointer, so pointers returned by FindClass stay valid while the vector
// grows. ForgetProgramClasses frees the program's records.
std::vector<std::unique_ptr<ClassRecord>> classes;

bool sameName(const std::string& a, const std::string& b)
{
    // Names of different lengths never match; names of equal length match regardless of ASCII
    // case.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x))
            == std::tolower(static_cast<unsigned char>(y));
    });
}

void registerSystemClasses()
{
    static bool done = false;
    if (done) return;
    done = true;
    auto button = std::make_unique<ClassRecord>();
    button->name = "button";
    button->proc = ButtonWindowProc;
    button->style = CS_DBLCLKS;
    // All built-in classes paint their background in the button face colour; only the button class
    // asks for double clicks.
    button->background = SYSCOLOR_BRUSH(COLOR_BTNFACE);
    button->system = true;
    classes.push_back(std::move(button));
    // Dialogs and their static texts and icons.
    const std::pair<const char*, WNDPROC> others[]
        = {{"static", StaticWindowProc}, {DialogClassName, DialogWindowProc}};
    for (auto [name, proc] : others) {
        auto record = std::make_unique<ClassRecord>();
        record->name = name;
        record->proc = proc;
        record->background = SYSCOLOR_BRUSH(COLOR_BTNFACE);
        record->system = true;
        classes.push_back(std::move(record));
    }
}

} // namespace

ClassRecord* FindClass(const std::string& name)
{
    registerSystemClasses();
    for (auto& c : classes)
        if (sameName(c->name, name)) return c.get();
    return nullptr;
}

void ForgetProgramClasses()
{
    std::erase_if(classes, [](const auto& c) { return !c->system; });
}

BOOL RegisterClass(const WNDCLASS* wc)
{
    // A missing class record, window procedure or name is refused, and so is an empty name.
    if (!wc || !wc->lpfnWndProc || !wc->lpszClassName || !*wc->lpszClassName) return FALSE;
    // A name already taken, in any case, is refused, including the names of the built-in classes.
    if (FindClass(wc->lpszClassName)) return FALSE;
    auto record = std::make_unique<ClassRecord>();
    record->name = wc->lpszClassName;
    record->proc = wc->lpfnWndProc;
    record->style = wc->style;
    record->instance = wc->hInstance;
    record->icon = wc->hIcon;
    record->cursor = wc->hCursor;
    record->background = wc->hbrBackground;
    // A null menu name is kept as empty, which CreateWindow treats as no class menu.
    record->menuName = wc->lpszMenuName ? wc->lpszMenuName : "";
    classes.push_back(std::move(record));
    return TRUE;
}

COLORREF GetSysColor(int colourIndex)
{
    // Without an application object, colours come from a palette built on light grey.
    const QPalette palette
        = QCoreApplication::instance() ? QApplication::palette() : QPalette(Qt::lightGray);
    QPalette::ColorRole role = QPalette::Window;
    QPalette::ColorGroup group = QPalette::Active;
    switch (colourIndex) {
    case COLOR_SCROLLBAR: role = QPalette::Mid; break;
    case COLOR_BACKGROUND: role = QPalette::Dark; break;
    case COLOR_ACTIVECAPTION: role = QPalette::Highlight; break;
    case COLOR_INACTIVECAPTION: role = QPalette::Mid; break;
    case COLOR_MENU: role = QPalette::Window; break;
    case COLOR_WINDOW: role = QPalette::Base; break;
    case COLOR_WINDOWFRAME: role = QPalette::Shadow; break;
    case COLOR_MENUTEXT: role = QPalette::WindowText; break;
    case COLOR_WINDOWTEXT: role = QPalette::Text; break;
    case COLOR_CAPTIONTEXT: role = QPalette::HighlightedText; break;
    case COLOR_ACTIVEBORDER: role = QPalette::Window; break;
    case COLOR_INACTIVEBORDER: role = QPalette::Window; break;
    case COLOR_APPWORKSPACE: role = QPalette::Mid; break;
    case COLOR_HIGHLIGHT: role = QPalette::Highlight; break;
    case COLOR_HIGHLIGHTTEXT: role = QPalette::HighlightedText; break;
    case COLOR_BTNFACE: role = QPalette::Button; break;
    case COLOR_BTNSHADOW: role = QPalette::Dark; break;
    // Grey text uses the text colour of the disabled group.
    case COLOR_GRAYTEXT:
        role = QPalette::Text;
        group = QPalette::Disabled;
        break;
    case COLOR_BTNTEXT: role = QPalette::ButtonText; break;
    case COLOR_BTNHIGHLIGHT: role = QPalette::Light; break;
    // An unknown index gives 0, which is black.
    default: return 0;
    }
    const QColor c = palette.color(group, role);
    return RGB(c.red(), c.green(), c.blue());
}

int GetSystemMetrics(int index)
{
    // Every metric is 0 without an application object, and for any index not listed below.
    if (!QCoreApplication::instance()) return 0;
    switch (index) {
    case SM_CXSCREEN:
    case SM_CYSCREEN: {
        const QScreen* screen = QGuiApplication::primaryScreen();
        if (!screen) return 0;
        return index == SM_CXSCREEN ? screen->geometry().width() : screen->geometry().height();
    }
    case SM_CXVSCROLL:
    case SM_CYHSCROLL: return QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    case SM_CYCAPTION: return QApplication::style()->pixelMetric(QStyle::PM_TitleBarHeight);
    case SM_CXICON:
    // The icon size is fixed at 32 pixels.
    case SM_CYICON: return 32;
    default: return 0;
    }
}
