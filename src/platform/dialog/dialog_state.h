#pragma once

// The dialog side's record of each dialog window.

#include "platform/dialogs.h"

struct WindowState;

struct DialogState {
    DLGPROC proc = nullptr;
    bool ended = false;
    int result = 0;
    int defaultId = 1; // IDOK unless a default push button says otherwise
};

// The record of a live dialog window, or null.
DialogState* DialogOf(HWND window);
// The window procedures of the system "#32770" (dialog) and "static" classes.
LRESULT DialogWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT StaticWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
inline constexpr const char* DialogClassName = "#32770";
// Forgets every dialog, for a clean start in tests.
void ForgetAllDialogs();
