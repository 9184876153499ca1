#pragma once

#include "graphics/line_art.h"

#include <QByteArray>
#include <QIODevice>

// A picture file's bytes handed to Qt's decoder, which asks for them a piece
// at a time while it writes the image's rows from the top down. Between two
// asks, the rows it has finished are given to the line-art cleaning, while
// they are still in the cache, instead of all of them read back afterwards.
//
// Only for an image of Format_RGB32 written once row by row (a JPEG's; not
// an interlaced one's, nor one turned after reading). A row is finished once
// its last pixel's alpha is 0xFF, as RGB32 always has it: rows ahead of the
// decoder get a marker there first (alpha 0), so that what the allocator left
// is never taken for a finished row. Where the decoder runs past the marked
// rows, or writes nothing until the end (progressive JPEGs), the rest is left
// for takeTheRest, and the result is the same.
class RowsAsDecoded : public QIODevice {
public:
    RowsAsDecoded(const QByteArray& bytes, gfx::Image& image, gfx::LineArtCleaning& cleaning);

    // Once the decoder is done: the rows not taken yet. False when taking
    // rows failed on the way (short of memory): the picture is lost.
    bool takeTheRest();

    bool isSequential() const override { return false; }
    qint64 size() const override { return bytes_.size(); }

protected:
    qint64 readData(char* data, qint64 most) override;
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    bool finished(int row) const;
    void markAhead(int end);
    void takeFinishedRows();

    const QByteArray& bytes_;
    gfx::Image& image_;
    gfx::LineArtCleaning& cleaning_;
    gfx::SourceRows rows_;
    int rowsAhead_ = 0;
    int marked_ = 0; // rows up to here carry the marker or are finished
    bool following_ = true;
    bool failed_ = false;
};
