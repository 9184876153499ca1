#pragma once

#include "platform/types.h"

// Pictures of the kinds other programs save (PNG, JPEG, GIF, SVG, TIFF,
// WEBP, ...), read through Qt's image readers.

enum class PictureReadResult {
    Ok,
    CannotOpen, // the file cannot be opened
    NotPicture, // no reader knows it, or it is damaged
    TooLarge, // wider or taller than MaxPictureSide, or more than MaxPicturePixels
};

inline constexpr int MaxPictureSide = 16384;
inline constexpr long long MaxPicturePixels = 1LL << 26;
// The longer side an SVG without a size of its own is drawn at.
inline constexpr int SvgLongerSide = 1600;

// The picture as clean black and white line art (transparent counting as
// white) in a new 32-bit bitmap the caller deletes; null with the reason when
// it cannot be read. SVG is drawn at its own size, or at SvgLongerSide on its
// longer side when it gives only a viewBox.
HBITMAP LoadLineArtPicture(const char* path, PictureReadResult& result);

// Turns a 32-bit bitmap's own pixels into clean black and white line art, as
// LoadLineArtPicture does for a file, so a picture that came by another way
// (the clipboard) fills as one opened from a file would. FALSE for a bitmap
// of another format, which is left as it is.
BOOL MakeLineArt(HBITMAP bitmap);

// Whether one of those readers knows the file by its contents (its name does
// not count); nothing is decoded.
bool IsKnownPicture(const char* path);
