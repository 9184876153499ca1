#pragma once

#include "graphics/line_art.h"

#include <QByteArray>
#include <QIODevice>

#include <condition_variable>
#include <mutex>
#include <thread>

// A picture file's bytes handed to Qt's decoder, which asks for them a piece
// at a time while it writes the image's rows from the top down. Between two
// asks, the rows it has finished are handed to the line-art cleaning, which
// takes them on a thread of its own while the decoder goes on (or on the
// decoder's, when no thread is to be had), while they are still in the cache.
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
    ~RowsAsDecoded() override;
    RowsAsDecoded(const RowsAsDecoded&) = delete;
    RowsAsDecoded& operator=(const RowsAsDecoded&) = delete;

    // Once the decoder is done: every row taken. False when taking rows
    // failed on the way (short of memory): the picture is lost.
    bool takeTheRest();

    bool isSequential() const override { return false; }
    qint64 size() const override { return bytes_.size(); }

protected:
    qint64 readData(char* data, qint64 most) override;
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    bool finished(int row) const;
    void markAhead(int end);
    void handOverFinishedRows();
    void handOver(int end, bool last);
    void takeRows(int end);
    void cleanAsRowsCome();

    const QByteArray& bytes_;
    gfx::Image& image_;
    gfx::LineArtCleaning& cleaning_;
    gfx::SourceRows rows_;
    int rowsAhead_ = 0;
    // The decoder's side.
    int marked_ = 0; // rows up to here carry the marker or are finished
    int handedOver_ = 0;
    bool following_ = true;
    // Between the decoder and the cleaning's thread.
    std::mutex mutex_;
    std::condition_variable wake_;
    int ready_ = 0; // rows the cleaning may take
    bool last_ = false; // no more rows will come
    bool stop_ = false; // the picture is given up
    bool failed_ = false;
    std::thread cleaner_;
};
