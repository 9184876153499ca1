/*
 * Describes two dialog templates, the printing box with its Cancel button and the About box, and
 * registers them under DLG_ABORT and DLG_ABOUT.
 */
#include "platform/win16.h"
#include "resources/resource.h"
#include "resources/tables.h"

#include <iterator>

namespace {

// The box that stands while a page is printed, with its Cancel button.
const DialogItemTemplate AbortItems[] = {
    {"static", "Printing to", -1, SS_CENTER, 0, 3, 90, 8},
    {"static", "default printer", IDC_PRINTER_NAME, SS_CENTER, 0, 13, 90, 8},
    {"static", "on", -1, SS_CENTER, 0, 23, 90, 8},
    {"static", "default port", IDC_PRINTER_PORT, SS_CENTER, 0, 33, 90, 8},
    {"button", "Cancel", IDCANCEL, BS_DEFPUSHBUTTON, 29, 45, 32, 14},
};
// Every text spans the full 90-unit width so centred lines stack evenly. The Cancel button is
// centred at x 29 because 29 + 32 + 29 = 90.
const DialogTemplate AbortDialog {WS_POPUP | WS_CAPTION | WS_SYSMENU, 10, 30, 90, 63, "Pintora",
    AbortItems, static_cast<int>(std::size(AbortItems))};

const DialogItemTemplate AboutItems[] = {
    {"static", "Pintora", -1, SS_CENTER, 0, 5, 144, 8},
    {"static", "Version 2.0", -1, SS_CENTER, 34, 51, 83, 8},
    {"static", "ptn_icon", IDC_ABOUT_ICON, SS_ICON, 9, 46, 16, 17},
    {"button", "OK", IDOK, BS_DEFPUSHBUTTON, 55, 100, 32, 14},
};
// The About box has no caption text, and its frame styles give it a border without a title bar.
const DialogTemplate AboutDialog {WS_POPUP | WS_DLGFRAME | DS_MODALFRAME, 10, 30, 144, 115, nullptr,
    AboutItems, static_cast<int>(std::size(AboutItems))};

} // namespace

void RegisterDialogTables()
{
    RegisterDialogResource(DLG_ABORT, &AbortDialog);
    RegisterDialogResource(DLG_ABOUT, &AboutDialog);
}
