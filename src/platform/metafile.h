#pragma once

#include "platform/types.h"

// Metafile pictures, which on this system are SVG documents, and the mapping
// state they are played with.

struct MetaFileRecord;
using HMETAFILE = MetaFileRecord*;

inline constexpr int MM_TEXT = 1;
inline constexpr int MM_LOMETRIC = 2;
inline constexpr int MM_HIMETRIC = 3;
inline constexpr int MM_ISOTROPIC = 7;
inline constexpr int MM_ANISOTROPIC = 8;

// What a CF_METAFILEPICT block holds. Extents are signed 16-bit as the old
// record had them: positive a size in 0.01 mm, negative a suggested size
// whose proportions count, 0 no size.
struct METAFILEPICT {
    std::int16_t mm = MM_ANISOTROPIC;
    std::int16_t xExt = 0;
    std::int16_t yExt = 0;
    HMETAFILE hMF = nullptr;
};

// Plays the picture into the context: in MM_ISOTROPIC and MM_ANISOTROPIC it
// fills the viewport extent from the origin (isotropic keeps its proportions),
// otherwise it is drawn at its own size in pixels.
BOOL PlayMetaFile(HDC dc, HMETAFILE metafile);

int SetMapMode(HDC dc, int mode); // the previous mode, 0 on failure
int GetMapMode(HDC dc);
// The previous extent packed as MAKELONG(x, y).
DWORD SetViewportExt(HDC dc, int x, int y);
// Logical to device points: MM_TEXT and the scalable modes before any extent is set leave them be.
BOOL LPtoDP(HDC dc, POINT* points, int count);
// Saves the mapping mode and viewport extent; RestoreDC with the level from SaveDC
// (or -1 for the last) brings them back.
int SaveDC(HDC dc);
BOOL RestoreDC(HDC dc, int level);
