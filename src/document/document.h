#pragma once

#include "platform/win16.h"

#include <cstdint>

// The one drawing the program holds, with its options and view state.
// Program-wide: every part of the program reads and writes it directly.

// One numbered area, or one fill of an area without a number.
struct AreaMarker {
    std::int16_t x; // picture coordinates at 100 %
    std::int16_t y;
    std::int16_t number; // palette index the area is to be coloured with
    std::int16_t filled; // 1 once filled
    COLORREF shownColour; // scratch of validation
    COLORREF fillColour; // the colour the area was filled with; replays paint with it
    COLORREF probeColour; // scratch: the colour at the point just before a probe
};

inline constexpr int MaxMarkers = 300;
inline constexpr int MaxFreeFills = 300;
// The undo store holds both tables at once.
inline constexpr int MaxUndoRecords = MaxMarkers + MaxFreeFills;

extern AreaMarker* MarkerTable; // MaxMarkers records, in placing order
extern std::int16_t MarkerCount;
extern AreaMarker* FreeFillTable; // MaxFreeFills records, in filling order
extern std::int16_t FreeFillCount;
extern AreaMarker* UndoStore; // MaxUndoRecords records: saved markers, then saved free fills

inline constexpr int PaletteSize = 16;
extern COLORREF Palette[PaletteSize]; // the colours the child paints with
extern const COLORREF DefaultPalette[PaletteSize];

// The label font as stored in drawing files: 104 bytes, in this order.
struct LabelFontRecord {
    char face[100]; // NUL-terminated
    std::int16_t height; // at 100 %; negative means character height
    std::int16_t weight;
};
static_assert(sizeof(LabelFontRecord) == 104);
extern LabelFontRecord LabelFont;
extern HFONT LabelFontObject; // LabelFont at the current zoom

extern HBITMAP CleanBitmap; // the picture at 100 % without fills
extern HBITMAP DisplayBitmap; // the coloured picture at the current zoom
extern HBITMAP FullSizeBitmap; // the coloured picture at 100 %, only while zoomed below 100 %
extern HDC WorkDC; // memory context that holds DisplayBitmap between operations
extern std::int16_t PictureWidth; // size of DisplayBitmap
extern std::int16_t PictureHeight;

// Edit modes.
inline constexpr int ModeColouring = 0;
inline constexpr int ModePlacingNumbers = 1;
inline constexpr int ModePencil = 2;
// Label styles.
inline constexpr int LabelsNone = 0;
inline constexpr int LabelsNumbers = 1;
inline constexpr int LabelsLetters = 2;
inline constexpr int LabelsShapes = 3;

extern std::int16_t EditMode;
extern std::int16_t LabelStyle;
extern std::int16_t CurrentColour; // 0..15
extern std::int16_t ZoomPercent; // MinZoomPercent, 50, 100, 200 or MaxZoomPercent
inline constexpr int MinZoomPercent = 25;
inline constexpr int MaxZoomPercent = 400;
extern std::int16_t ShowColours; // colour buttons show their colours
extern std::int16_t BeepOnWrong; // refuse wrong fills and allow the reward
extern std::int16_t CentreHotSpot; // canvas cursors point with their centre
extern std::int16_t Modified; // create-mode work not yet saved
extern std::int16_t Validated; // markers passed validation since the last change
extern std::int16_t RewardBlocked; // a wrong or free fill was made, or the reward has played

// The path of the drawing in use; empty means untitled. The old 128-byte limit
// is too small for paths on this system.
inline constexpr int FileNameSize = 4096;
extern char FileName[FileNameSize];

// The main window's title for FileName and ZoomPercent: "Pintora - NAME   100%",
// "(untitled)" standing for no name. A title of ViewTitleSize always fits.
inline constexpr int ViewTitleSize = FileNameSize + 64;
void FormatViewTitle(char* title, int size);

// Allocates the three table blocks; false when memory runs out.
bool AllocateDocumentTables();
void FreeDocumentTables();

// A new bitmap of the same size and format holding a copy of the pixels; null
// when it cannot be made.
HBITMAP DuplicateBitmap(HBITMAP bitmap);

// Makes the built-in title drawing the current drawing (once, at start-up).
void LoadTitleDrawing();

// The Clear command: removes every fill; in create mode every marker too.
void ClearDrawing();

// One level of undo: both tables, their counts and the zoom. A snapshot
// enables Undo (and, with syncToolButtons, brings the tool bar in step); a
// restore rebuilds the view from the saved state and disables Undo again.
void TakeUndoSnapshot(bool syncToolButtons);
void RestoreUndoSnapshot();
// Makes Undo unavailable without restoring anything (validation's trial is
// over and the state is already the one saved), and asks the canvas to repaint.
void DropUndoSnapshot();

// Paste replaces the picture itself, so its snapshot keeps the previous
// picture, name and reward state too: Undo then brings the previous drawing
// back whole. TakePictureUndoSnapshot hands CleanBitmap to the snapshot (it is
// null afterwards); NotePastedPicture marks the new CleanBitmap. Any other
// snapshot, or the end of the program, forgets the kept picture.
void TakePictureUndoSnapshot();
void NotePastedPicture();
void ForgetUndoPicture();
void RestoreUndoPicture();
