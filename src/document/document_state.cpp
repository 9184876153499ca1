/*
 * Defines the shared document state: the marker, free-fill and undo tables, the palette, the label
 * font, the bitmaps, the view settings and the file name. The three tables are allocated together
 * and freed together. The tables and bitmaps start null until start-up allocates them.
 */
#include "document/document.h"

#include <new>

AreaMarker* MarkerTable = nullptr;
std::int16_t MarkerCount = 0;
AreaMarker* FreeFillTable = nullptr;
std::int16_t FreeFillCount = 0;
AreaMarker* UndoStore = nullptr;

COLORREF Palette[PaletteSize] = {};
// Entries are COLORREF values, laid out as 0x00BBGGRR, so 0x000000FF is pure red and 0x00FF0000 is
// pure blue.
const COLORREF DefaultPalette[PaletteSize] = {
    0x00000000, // black
    0x000000FF, // red
    0x00008000, // dark green
    0x00FF0000, // blue
    0x0000FFFF, // yellow
    0x0000FF00, // bright green
    0x00FFFF00, // cyan
    0x00FF00FF, // magenta
    0x00800080, // purple
    0x00000080, // dark red
    0x00800000, // navy
    0x00808000, // teal
    0x00008080, // olive
    0x00808080, // grey
    0x00C0C0C0, // light grey
    0x00FFFFFF, // white
};

LabelFontRecord LabelFont = {};
HFONT LabelFontObject = nullptr;

HBITMAP CleanBitmap = nullptr;
HBITMAP DisplayBitmap = nullptr;
HBITMAP FullSizeBitmap = nullptr;
HDC WorkDC = nullptr;
std::int16_t PictureWidth = 0;
std::int16_t PictureHeight = 0;

std::int16_t EditMode = ModeColouring;
std::int16_t LabelStyle = LabelsNumbers;
std::int16_t CurrentColour = 1;
std::int16_t ZoomPercent = 100;
std::int16_t ShowColours = 1;
std::int16_t BeepOnWrong = 0;
std::int16_t CentreHotSpot = 0;
std::int16_t Modified = 0;
std::int16_t Validated = 0;
std::int16_t RewardBlocked = 0;

char FileName[FileNameSize] = {};

bool AllocateDocumentTables()
{
    // The trailing () zero-initialises every record, so each table starts empty.
    MarkerTable = new (std::nothrow) AreaMarker[MaxMarkers]();
    FreeFillTable = new (std::nothrow) AreaMarker[MaxFreeFills]();
    UndoStore = new (std::nothrow) AreaMarker[MaxUndoRecords]();
    // Allocation is all or nothing. If any table is missing, all three are released, because
    // delete[] on a null pointer does nothing.
    if (MarkerTable && FreeFillTable && UndoStore) return true;
    FreeDocumentTables();
    return false;
}

void FreeDocumentTables()
{
    delete[] MarkerTable;
    delete[] FreeFillTable;
    delete[] UndoStore;
    // Resetting to null lets a second call run harmlessly and lets other code test whether a table
    // exists.
    MarkerTable = FreeFillTable = UndoStore = nullptr;
}
