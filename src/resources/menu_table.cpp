/*
 * Builds the menu bar as a constant tree of templates. Small helpers make pop-ups, items and
 * separators, one array holds each pop-up's items, and MenuBar joins the five pop-ups for
 * registration under MENU_NAME. The pop-up helper takes its count from the array's size, so no
 * count has to be kept in step when entries change.
 */
#include "platform/menus.h"
#include "platform/resources.h"
#include "resources/resource.h"
#include "resources/tables.h"

#include <iterator>

namespace {

// N is deduced from the array's bound, so each pop-up's count always matches its items.
template<int N>
constexpr MenuTemplate popup(const char* text, const MenuTemplate (&items)[N], UINT flags = 0)
{
    return {text, 0, MF_POPUP | flags, items, N};
}
constexpr MenuTemplate item(const char* text, int id, UINT flags = 0)
{
    // An item has no children, and its command id is cast to fit the template's UINT field.
    return {text, static_cast<UINT>(id), flags, nullptr, 0};
}
constexpr MenuTemplate separator()
{
    // A separator carries neither text nor id.
    return {nullptr, 0, MF_SEPARATOR, nullptr, 0};
}

constexpr MenuTemplate FileItems[] = {
    item("&Open...", CMD_OPEN),
    item("Select &Drawing...", CMD_SELECT_DRAWING),
    item("&Save", CMD_SAVE),
    item("Save &As...", CMD_SAVE_AS),
    item("E&xit", CMD_EXIT),
    separator(),
    item("&Print...", CMD_PRINT),
    item("Print &Colouring Sheet...", CMD_PRINT_SHEET),
    item("Print S&etup...", CMD_PRINT_SETUP),
};

// Every edit command except Copy and Paste starts greyed. The text after each tab only labels the
// item; the key itself comes from the accelerator table.
constexpr MenuTemplate EditItems[] = {
    item("&Undo\tCtrl+BKSP", CMD_UNDO, MF_GRAYED),
    item("C&lear", CMD_CLEAR, MF_GRAYED),
    item("&Show Completed Picture", CMD_SHOW_COMPLETED, MF_GRAYED),
    item("&Validate", CMD_VALIDATE, MF_GRAYED),
    item("&Tidy Numbers", CMD_TIDY_NUMBERS, MF_GRAYED),
    separator(),
    item("C&hange Color...", CMD_CHANGE_COLOUR, MF_GRAYED),
    item("&Reset Colors", CMD_RESET_COLOURS, MF_GRAYED),
    separator(),
    item("C&opy\tCtrl+C", CMD_COPY),
    item("&Paste\tCtrl+V", CMD_PASTE),
};

constexpr MenuTemplate ViewItems[] = {
    item("&Fit in Window\tCtrl+W", CMD_FIT_IN_WINDOW),
    item("&Actual Size", CMD_ACTUAL_SIZE),
    item("Zoom &In\tCtrl+I", CMD_ZOOM_IN),
    item("Zoom &Out\tCtrl+O", CMD_ZOOM_OUT),
};

// Numbers, Colors and Show Where start checked, and the other options start unchecked.
constexpr MenuTemplate OptionItems[] = {
    item("&Numbers", CMD_NUMBERS, MF_CHECKED),
    item("&Letters", CMD_LETTERS),
    item("&Shapes", CMD_SHAPES),
    separator(),
    item("&Colors", CMD_COLOURS, MF_CHECKED),
    item("&Beep On Wrong", CMD_BEEP_ON_WRONG),
    item("Show &Where", CMD_SHOW_WHERE, MF_CHECKED),
    separator(),
    item("&Create Mode", CMD_CREATE_MODE),
    item("&Font...", CMD_FONT),
    item("Cursor &Hot Spot at Center", CMD_CENTRE_HOT_SPOT),
};

constexpr MenuTemplate HelpItems[] = {
    item("&Contents\tF1", CMD_HELP_CONTENTS),
    item("Using &Help", CMD_USING_HELP),
    separator(),
    item("&About Pintora...", CMD_ABOUT),
};

// The Help pop-up stands at the right end of the bar.
constexpr MenuTemplate MenuBar[] = {
    popup("&File", FileItems),
    popup("&Edit", EditItems),
    popup("&View", ViewItems),
    popup("&Options", OptionItems),
    popup("&Help", HelpItems, MF_HELP),
};

} // namespace

void RegisterMenuTable()
{
    // The accelerator table is registered under this same name.
    RegisterMenuResource(MENU_NAME, MenuBar, static_cast<int>(std::size(MenuBar)));
}
