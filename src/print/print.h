#pragma once

#include "platform/win16.h"

// Printing the picture and choosing the printer.

// The printer chosen for the run: a DEVNAMES and a DEVMODE block, each null
// when absent. The first job fetches the default printer; Print Setup replaces it.
extern HGLOBAL PrinterDevNames;
extern HGLOBAL PrinterDevMode;
// The abort dialog while a job runs (null otherwise), and whether Cancel was pressed.
extern HWND AbortDialog;
extern int UserAbort;

// Modes of PrinterSetup.
inline constexpr int SetupDialog = 0; // Print Setup: the system's print dialog
inline constexpr int SetupDefault = 1; // the default printer, unless the user chose one
inline constexpr int SetupSettingsChanged = 2; // forget the stored printer if it is the default
// Returns 1 on every path.
int PrinterSetup(HWND owner, int mode);
// A context for the stored printer, or else the default one; null when there is none.
HDC GetPrinterDC();
// The Print command: the picture as shown, scaled to the page, with the labels in
// create mode. Reports its own errors.
void PrintDrawing();
// Frees the stored printer blocks at the end of the run.
void ForgetPrinter();

// Called by the printer between bands: runs waiting messages; 0 once Cancel was pressed.
BOOL AbortProc(HDC printer, int code);
BOOL AbortDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// Where the picture lands on the page: the page width or height less an
// inch, keeping the picture's proportions (width-limited on a tie), half an
// inch from the left and an inch from the top.
struct PrintPlacement {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};
PrintPlacement FitPictureToPage(
    int pageWidth, int pageHeight, int dotsX, int dotsY, int pictureWidth, int pictureHeight);
