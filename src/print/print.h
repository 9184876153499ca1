#pragma once

#include "platform/win16.h"

#include <string>

// Printing the picture and choosing the printer.

// The printer chosen for the run: a DEVNAMES and a DEVMODE block, each null
// when absent. The first job fetches the default printer; Print Setup replaces it.
extern HGLOBAL PrinterDevNames;
extern HGLOBAL PrinterDevMode;
// The PDF file the job in progress writes; empty while a job goes to a print queue.
extern std::string PrintFile;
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

// The drawing's file name without folder or extension, "untitled" without one.
std::string DrawingName();
// The file the stored printer writes when it is a PDF file, else empty.
std::string StoredPrinterFile();
// Where no printer is set up: the save dialog for a PDF file named after the
// drawing, in the current folder. True with PrintFile set to the chosen path.
bool AskForPrintFile();
// Tells the user where the finished job's file is.
void ReportPrintFile();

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

// A print job on the stored printer (the default one when none is stored, or
// a PDF file the user names when there is no printer at all), with the abort
// dialog up and the main window disabled. StartPrintJob returns the printer
// context, or null when the job could not start (already reported) or the user
// chose no file. EndPrintPage sends the page, reports a failure, and says
// whether the page went out. FinishPrintJob ends the job when every page went
// out and reports a refusal, closes the abort dialog, deletes the context, and
// says where a file went.
HDC StartPrintJob();
bool EndPrintPage(HDC printer);
void FinishPrintJob(HDC printer, bool pagesPrinted);

// The File item "Print Colouring Sheet...": the picture without fills, every
// marker's label on its spot, and under it a key that pairs each colour the
// markers use with its label, for colouring on paper.
void PrintColouringSheet();

// Where the key of a colouring sheet goes. Its entries run left to right in
// rows of `columns`; each is a colour square `square` wide with its label
// beside it. The key is never split: when it does not fit under the picture
// it goes to the top of a second page (and shrinks only if even a whole page
// is too small for it).
struct SheetKey {
    int page = 0; // 0: under the picture; 1: on a second page
    int left = 0;
    int top = 0;
    int square = 0; // side of a colour square, and the height of its label
    int columns = 1;
    int rows = 0;
    int cellWidth = 0; // from one entry to the next in a row
    int rowHeight = 0; // from one row to the next
    int height() const { return rows > 0 ? rows * rowHeight - (rowHeight - square) : 0; }
    // The colour square of entry i.
    RECT squareOf(int i) const;
    // The centre of entry i's label, and its top.
    POINT labelOf(int i) const;
};
SheetKey LayOutSheetKey(int pageWidth, int pageHeight, int dotsX, int dotsY,
    const PrintPlacement& picture, int entries);
