#pragma once

#include "platform/memory.h"
#include "platform/types.h"

// Printers: the printer dialog with its DEVNAMES and DEVMODE blocks, printer
// device contexts and the printer escapes. Printers are the system's print
// queues; printing to a PDF file is always offered as well.

// DEVNAMES: offsets from the start of the block to three NUL-terminated names.
struct DEVNAMES {
    WORD wDriverOffset = 0; // "CUPS" for a print queue, "PDF" for a file
    WORD wDeviceOffset = 0; // the queue's name, or "PDF file"
    WORD wOutputOffset = 0; // where the output goes: the queue, or the file's path
    WORD wDefault = 0;
};
inline constexpr WORD DN_DEFAULTPRN = 0x0001;
// The driver names, and the device name of a PDF file.
inline constexpr const char* QueueDriver = "CUPS";
inline constexpr const char* FileDriver = "PDF";
inline constexpr const char* FileDeviceName = "PDF file";

// Queue names on this system may be far longer than the old 32 characters.
inline constexpr int CCHDEVICENAME = 128;
struct DEVMODE {
    char dmDeviceName[CCHDEVICENAME] = {};
    WORD dmSize = sizeof(DEVMODE);
    WORD dmDriverExtra = 0; // bytes that follow the record
    DWORD dmFields = 0;
    std::int16_t dmOrientation = 0; // DMORIENT_
    std::int16_t dmPaperSize = 0; // the page size id of the system's print dialog
    std::int16_t dmCopies = 1;
    std::int16_t dmPrintQuality = 0; // dots per inch
    std::int16_t dmColor = 0; // DMCOLOR_
    std::int16_t dmDuplex = 0; // DMDUP_
};
inline constexpr DWORD DM_ORIENTATION = 0x0001;
inline constexpr DWORD DM_PAPERSIZE = 0x0002;
inline constexpr DWORD DM_COPIES = 0x0100;
inline constexpr DWORD DM_PRINTQUALITY = 0x0400;
inline constexpr DWORD DM_COLOR = 0x0800;
inline constexpr DWORD DM_DUPLEX = 0x1000;
inline constexpr std::int16_t DMORIENT_PORTRAIT = 1;
inline constexpr std::int16_t DMORIENT_LANDSCAPE = 2;
inline constexpr std::int16_t DMCOLOR_MONOCHROME = 1;
inline constexpr std::int16_t DMCOLOR_COLOR = 2;
inline constexpr std::int16_t DMDUP_SIMPLEX = 1;
inline constexpr std::int16_t DMDUP_VERTICAL = 2;
inline constexpr std::int16_t DMDUP_HORIZONTAL = 3;

struct PRINTDLG {
    DWORD lStructSize = sizeof(PRINTDLG);
    HWND hwndOwner = nullptr;
    HGLOBAL hDevMode = nullptr;
    HGLOBAL hDevNames = nullptr;
    HDC hDC = nullptr; // out, with PD_RETURNDC
    DWORD Flags = 0;
};
inline constexpr DWORD PD_RETURNDC = 0x00000100;
inline constexpr DWORD PD_PRINTSETUP = 0x00000040;
inline constexpr DWORD PD_RETURNDEFAULT = 0x00000400;

// PD_RETURNDEFAULT: the default printer without a dialog (both handles must be
// null going in). PD_PRINTSETUP: the system's print dialog, starting from the
// blocks passed in. On success the record holds new blocks (the old ones are
// freed) and, with PD_RETURNDC, a printer context. FALSE for Cancel or when
// there is no printer; the handles are then left as they were.
BOOL PrintDlg(PRINTDLG* dialog);

// A printer context: driver "CUPS" with a queue name, or "PDF" with the file's
// path as output. Null when the printer cannot be reached.
HDC CreateDC(const char* driver, const char* device, const char* output, const DEVMODE* mode);

// Printer escapes.
inline constexpr int NEWFRAME = 1;
inline constexpr int ABORTDOC = 2;
inline constexpr int SETABORTPROC = 9;
inline constexpr int STARTDOC = 10;
inline constexpr int ENDDOC = 11;
inline constexpr int SET_BOUNDS = 4109;
// Results of a failed escape; the not-reported bit says no one has told the user yet.
inline constexpr int SP_NOTREPORTED = 0x4000;
inline constexpr int SP_ERROR = -1;
inline constexpr int SP_APPABORT = -2;
inline constexpr int SP_USERABORT = -3;
inline constexpr int SP_OUTOFDISK = -4;
inline constexpr int SP_OUTOFMEMORY = -5;

// Called while a page is sent to the printer, between bands: nonzero goes on, 0 abandons the job.
using ABORTPROC = BOOL (*)(HDC, int);

// SETABORTPROC: in points to an ABORTPROC. STARTDOC: in holds the document
// name, count its length. NEWFRAME sends the page (calling the abort procedure
// between bands) and returns 1 or an SP_ value. ENDDOC finishes the job.
// SET_BOUNDS: in is a RECT around what the page holds. Unknown escapes return 0.
int Escape(HDC dc, int escape, int count, const void* in, void* out);
