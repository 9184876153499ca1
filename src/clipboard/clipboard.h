#pragma once

#include "platform/win16.h"

// Copy and paste of the picture.

// Puts the picture as shown (fills, no labels, at the current zoom) on the
// clipboard as a bitmap. 1 when it is there, 0 when it could not be.
int CopyToClipboard();
// Makes a new untitled drawing from the clipboard's bitmap, or else its
// metafile picture, at 100 % without markers; Undo brings the previous drawing
// back whole. 1 when the drawing has a picture; 0 when the clipboard or memory
// failed, in which case nothing has changed.
int PasteFromClipboard();

// The screen as a device context describes it: pixels and millimetres.
struct ScreenMetrics {
    int horzRes = 0;
    int vertRes = 0;
    int horzSize = 0;
    int vertSize = 0;
};
// The size in pixels a metafile picture is played at, from its extents, the
// screen and the canvas's client size. A suggested size that does not fit the
// canvas even once is taken as it is.
SIZE MetafilePictureSize(const METAFILEPICT& picture, const ScreenMetrics& screen, SIZE canvas);
