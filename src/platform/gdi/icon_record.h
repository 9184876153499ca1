#pragma once

// The record behind an icon handle. Icons are loaded once and never destroyed.

#include <QImage>

struct IconRecord {
    int id = 0;
    QImage image; // ARGB with alpha, composited onto the target by DrawIcon
};
