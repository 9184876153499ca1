#pragma once

#include "platform/types.h"

// Movable global memory blocks: what the clipboard and the printer dialog hand
// over. A block lives until GlobalFree, wherever its handle travels.

struct GlobalBlock;
using HGLOBAL = GlobalBlock*;

inline constexpr UINT GMEM_FIXED = 0x0000;
inline constexpr UINT GMEM_MOVEABLE = 0x0002;
inline constexpr UINT GMEM_ZEROINIT = 0x0040;
inline constexpr UINT GHND = GMEM_MOVEABLE | GMEM_ZEROINIT;

// Null when size is 0 or absurd. The bytes always start zeroed.
HGLOBAL GlobalAlloc(UINT flags, DWORD size);
// The block's bytes, or null for a stale handle. Each lock wants an unlock.
void* GlobalLock(HGLOBAL block);
BOOL GlobalUnlock(HGLOBAL block);
DWORD GlobalSize(HGLOBAL block);
// Null when freed; the handle back when it was not a live block.
HGLOBAL GlobalFree(HGLOBAL block);
