#pragma once

#include "graphics/image.h"
#include "platform/types.h"

// Device contexts and GDI objects over the raster module. Device bitmaps are
// 32-bit and hold every colour exactly; monochrome bitmaps hold 1 bit a pixel.

// Stock objects: never deleted (DeleteObject on one does nothing and returns TRUE).
inline constexpr int WHITE_BRUSH = 0;
inline constexpr int LTGRAY_BRUSH = 1;
inline constexpr int GRAY_BRUSH = 2;
inline constexpr int DKGRAY_BRUSH = 3;
inline constexpr int BLACK_BRUSH = 4;
inline constexpr int NULL_BRUSH = 5;
inline constexpr int HOLLOW_BRUSH = 5;
inline constexpr int WHITE_PEN = 6;
inline constexpr int BLACK_PEN = 7;
inline constexpr int NULL_PEN = 8;
inline constexpr int SYSTEM_FONT = 13;
inline constexpr int DEFAULT_GUI_FONT = 17;
HGDIOBJ GetStockObject(int which);

HDC CreateCompatibleDC(HDC dc); // null: compatible with the screen
BOOL DeleteDC(HDC dc);
// Selecting a bitmap into a second memory context at once fails (returns null).
HGDIOBJ SelectObject(HDC dc, HGDIOBJ object);
// An object still selected in a context is not deleted (FALSE): deselect it first.
BOOL DeleteObject(HGDIOBJ object);

// Bitmaps. A bitmap compatible with a memory context that still holds its
// initial 1 x 1 monochrome bitmap is monochrome, as the old platform had it.
HBITMAP CreateCompatibleBitmap(HDC dc, int width, int height);
HBITMAP CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits);
struct BITMAP {
    int bmType = 0;
    int bmWidth = 0;
    int bmHeight = 0;
    int bmWidthBytes = 0; // of the bits CreateBitmap/GetBitmapBits use: rows padded to 16 bits
    BYTE bmPlanes = 1;
    BYTE bmBitsPixel = 0;
    void* bmBits = nullptr;
};
HBITMAP CreateBitmapIndirect(const BITMAP* description);
// For a bitmap fills a BITMAP, for a font its LOGFONT, and returns the size written; 0 otherwise.
int GetObject(HGDIOBJ object, int size, void* out);
// Rows padded to 16 bits, MSB first for monochrome (the CreateBitmap layout).
LONG GetBitmapBits(HBITMAP bitmap, LONG count, void* bits);
LONG SetBitmapBits(HBITMAP bitmap, DWORD count, const void* bits);
// The pixels of a bitmap, read in place (no copy) by whole-picture analysis
// such as validation; null when the handle is not a live bitmap. Valid until
// the bitmap is drawn on or deleted.
const gfx::Image* BitmapPixels(HBITMAP bitmap);

// Pens and brushes.
inline constexpr int PS_SOLID = 0;
inline constexpr int PS_DASH = 1;
inline constexpr int PS_DOT = 2;
inline constexpr int PS_NULL = 5;
inline constexpr int PS_INSIDEFRAME = 6;
HPEN CreatePen(int style, int width, COLORREF colour);
HBRUSH CreateSolidBrush(COLORREF colour);

// Fonts.
inline constexpr int LF_FACESIZE = 32;
inline constexpr int FW_NORMAL = 400;
inline constexpr int FW_BOLD = 700;
struct LOGFONT {
    int lfHeight = 0; // > 0 cell height, < 0 character height, 0 default
    int lfWidth = 0;
    int lfEscapement = 0;
    int lfOrientation = 0;
    int lfWeight = 0;
    BYTE lfItalic = 0;
    BYTE lfUnderline = 0;
    BYTE lfStrikeOut = 0;
    BYTE lfCharSet = 0;
    BYTE lfOutPrecision = 0;
    BYTE lfClipPrecision = 0;
    BYTE lfQuality = 0;
    BYTE lfPitchAndFamily = 0;
    char lfFaceName[LF_FACESIZE] = {};
};
// Face "SYSTEM" (any case) and an empty face map to a clear sans-serif font,
// "SYSTEM" to its bold face whatever the weight asked.
HFONT CreateFontIndirect(const LOGFONT* font);
HFONT CreateFont(int height, int width, int escapement, int orientation, int weight, BYTE italic,
    BYTE underline, BYTE strikeOut, BYTE charSet, BYTE outPrecision, BYTE clipPrecision,
    BYTE quality, BYTE pitchAndFamily, const char* face);
struct TEXTMETRIC {
    int tmHeight = 0;
    int tmAscent = 0;
    int tmDescent = 0;
    int tmInternalLeading = 0;
    int tmExternalLeading = 0;
    int tmAveCharWidth = 0;
    int tmMaxCharWidth = 0;
    int tmWeight = 0;
};
BOOL GetTextMetrics(HDC dc, TEXTMETRIC* metrics);
BOOL GetTextExtentPoint(HDC dc, const char* text, int length, SIZE* size);

// Context state.
inline constexpr int TRANSPARENT = 1;
inline constexpr int OPAQUE = 2;
COLORREF SetTextColor(HDC dc, COLORREF colour);
COLORREF SetBkColor(HDC dc, COLORREF colour);
int SetBkMode(HDC dc, int mode);
inline constexpr UINT TA_LEFT = 0;
inline constexpr UINT TA_RIGHT = 2;
inline constexpr UINT TA_CENTER = 6;
inline constexpr UINT TA_TOP = 0;
inline constexpr UINT TA_BOTTOM = 8;
inline constexpr UINT TA_BASELINE = 24;
UINT SetTextAlign(HDC dc, UINT align);

// Pixels and areas. Coordinates are the context's (a window context: client coordinates).
inline constexpr COLORREF CLR_INVALID = 0xFFFFFFFF;
COLORREF GetPixel(HDC dc, int x, int y); // CLR_INVALID outside the bitmap
COLORREF SetPixel(HDC dc, int x, int y, COLORREF colour);
int FillRect(HDC dc, const RECT* rect, HBRUSH brush); // brush may be SYSCOLOR_BRUSH(index)
int FrameRect(HDC dc, const RECT* rect, HBRUSH brush);
inline constexpr UINT FLOODFILLBORDER = 0;
inline constexpr UINT FLOODFILLSURFACE = 1;
// Fills with the selected brush; FALSE when the seed is outside or not of the surface colour.
BOOL ExtFloodFill(HDC dc, int x, int y, COLORREF colour, UINT type);

// Raster operations.
inline constexpr DWORD SRCCOPY = 0x00CC0020;
inline constexpr DWORD SRCPAINT = 0x00EE0086;
inline constexpr DWORD SRCAND = 0x008800C6;
// The operations the program uses: any other is refused (FALSE).
BOOL BitBlt(HDC dest, int x, int y, int width, int height, HDC source, int sx, int sy, DWORD rop);
// Only the default black-on-white stretch mode exists.
inline constexpr int BLACKONWHITE = 1;
int SetStretchBltMode(HDC dc, int mode);
BOOL StretchBlt(HDC dest, int x, int y, int width, int height, HDC source, int sx, int sy,
    int sourceWidth, int sourceHeight, DWORD rop);

// Lines and shapes with the selected pen and brush (no antialiasing).
BOOL MoveTo(HDC dc, int x, int y);
BOOL LineTo(HDC dc, int x, int y); // the end point is not drawn
BOOL Rectangle(HDC dc, int left, int top, int right, int bottom);
BOOL Ellipse(HDC dc, int left, int top, int right, int bottom);
BOOL Polygon(HDC dc, const POINT* points, int count);

// Text with the selected font, text colour, background mode and alignment.
BOOL TextOut(HDC dc, int x, int y, const char* text, int length);
inline constexpr UINT DT_TOP = 0x0000;
inline constexpr UINT DT_LEFT = 0x0000;
inline constexpr UINT DT_CENTER = 0x0001;
inline constexpr UINT DT_RIGHT = 0x0002;
inline constexpr UINT DT_VCENTER = 0x0004;
inline constexpr UINT DT_BOTTOM = 0x0008;
inline constexpr UINT DT_SINGLELINE = 0x0020;
inline constexpr UINT DT_NOCLIP = 0x0100;
// length -1: up to the NUL. Returns the text height.
int DrawText(HDC dc, const char* text, int length, RECT* rect, UINT format);

BOOL DrawIcon(HDC dc, int x, int y, HICON icon);

// Device capabilities.
inline constexpr int HORZSIZE = 4; // millimetres
inline constexpr int VERTSIZE = 6;
inline constexpr int HORZRES = 8;
inline constexpr int VERTRES = 10;
inline constexpr int BITSPIXEL = 12;
inline constexpr int PLANES = 14;
inline constexpr int NUMCOLORS = 24;
inline constexpr int RASTERCAPS = 38;
inline constexpr int LOGPIXELSX = 88;
inline constexpr int LOGPIXELSY = 90;
inline constexpr int RC_BITBLT = 0x0001;
inline constexpr int RC_STRETCHBLT = 0x0800;
int GetDeviceCaps(HDC dc, int index);

// Device-independent bitmaps. The structures have the file layout (40 and 4 bytes).
inline constexpr UINT DIB_RGB_COLORS = 0;
inline constexpr DWORD BI_RGB = 0;
struct BITMAPINFOHEADER {
    DWORD biSize = 40;
    LONG biWidth = 0;
    LONG biHeight = 0;
    WORD biPlanes = 1;
    WORD biBitCount = 0;
    DWORD biCompression = 0;
    DWORD biSizeImage = 0;
    LONG biXPelsPerMeter = 0;
    LONG biYPelsPerMeter = 0;
    DWORD biClrUsed = 0;
    DWORD biClrImportant = 0;
};
static_assert(sizeof(BITMAPINFOHEADER) == 40);
struct RGBQUAD {
    BYTE rgbBlue = 0;
    BYTE rgbGreen = 0;
    BYTE rgbRed = 0;
    BYTE rgbReserved = 0;
};
struct BITMAPINFO {
    BITMAPINFOHEADER bmiHeader;
    RGBQUAD bmiColors[1];
};
// With bits null: fills the header's biSizeImage (and the colour table for
// palette formats) and returns the height. Otherwise writes the rows in the
// header's format (1, 4, 8 or 24 bits; a device bitmap reports 24) and
// returns the rows written; 0 on failure.
int GetDIBits(HDC dc, HBITMAP bitmap, UINT startScan, UINT scanLines, void* bits, BITMAPINFO* info,
    UINT usage);
// Sets the bitmap's pixels from DIB rows (1, 4, 8, 24 bits). Returns the rows set.
int SetDIBits(HDC dc, HBITMAP bitmap, UINT startScan, UINT scanLines, const void* bits,
    const BITMAPINFO* info, UINT usage);
