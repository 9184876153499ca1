#include "platform/gdi/rows_as_decoded.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <system_error>

namespace {

// The image marked ahead of the decoder: many more rows than it finishes
// between two asks for bytes (a few kilobytes), even on plain paper, which
// compresses to a few bytes a row.
constexpr std::size_t BytesAhead = std::size_t {4} << 20;
constexpr int LeastRowsAhead = 256;
constexpr std::size_t AlphaByte = 3; // of a pixel, B, G, R, A in memory

} // namespace

RowsAsDecoded::RowsAsDecoded(
    const QByteArray& bytes, gfx::Image& image, gfx::LineArtCleaning& cleaning)
    : bytes_(bytes)
    , image_(image)
    , cleaning_(cleaning)
    , rows_ {image.bytes(), image.stride(), image.width(), image.height(), gfx::SourceLayout::Rgb32}
{
    // Every ask is seen here, not served from a buffer of QIODevice's own.
    open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    rowsAhead_
        = static_cast<int>(std::max<std::size_t>(LeastRowsAhead, BytesAhead / image.stride()));
    markAhead(rowsAhead_);
    try {
        cleaner_ = std::thread([this] { cleanAsRowsCome(); });
    } catch (const std::system_error&) {
        // No thread to be had: the decoder's takes the rows between its asks.
    }
}

RowsAsDecoded::~RowsAsDecoded()
{
    {
        const std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_one();
    if (cleaner_.joinable()) cleaner_.join();
}

bool RowsAsDecoded::finished(int row) const
{
    const std::size_t last = static_cast<std::size_t>(image_.width() - 1) * 4 + AlphaByte;
    return image_.row(row)[last] == 0xFF;
}

void RowsAsDecoded::markAhead(int end)
{
    end = std::min(end, image_.height());
    const std::size_t last = static_cast<std::size_t>(image_.width() - 1) * 4 + AlphaByte;
    for (; marked_ < end; ++marked_)
        image_.row(marked_)[last] = 0;
}

// Only rows below ready_ are touched by the cleaning, only rows at or past it
// by the decoder and the markers.
void RowsAsDecoded::handOverFinishedRows()
{
    if (!following_) return;
    int row = handedOver_;
    while (row < marked_ && finished(row))
        ++row;
    // Past every marker, the decoder may be anywhere further on.
    if (row == marked_ && marked_ < image_.height()) following_ = false;
    if (row > handedOver_) handOver(row, false);
    // The decoder is at `row` now and has not written below it.
    if (following_) markAhead(row + rowsAhead_);
}

void RowsAsDecoded::handOver(int end, bool last)
{
    handedOver_ = end;
    if (!cleaner_.joinable()) {
        takeRows(end);
        return;
    }
    {
        const std::lock_guard lock(mutex_);
        ready_ = end;
        last_ = last;
    }
    wake_.notify_one();
}

void RowsAsDecoded::takeRows(int end)
{
    try {
        cleaning_.takeRows(rows_, end);
    } catch (const std::bad_alloc&) {
        const std::lock_guard lock(mutex_);
        failed_ = true;
    }
}

void RowsAsDecoded::cleanAsRowsCome()
{
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(
            lock, [this] { return stop_ || failed_ || ready_ > cleaning_.rowsTaken() || last_; });
        if (stop_ || failed_) return;
        const int end = ready_;
        const bool last = last_;
        lock.unlock();
        takeRows(end);
        lock.lock();
        if (last && end == ready_) return;
    }
}

qint64 RowsAsDecoded::readData(char* data, qint64 most)
{
    handOverFinishedRows();
    const qint64 count = std::clamp<qint64>(bytes_.size() - pos(), 0, most);
    std::memcpy(data, bytes_.constData() + pos(), static_cast<std::size_t>(count));
    return count;
}

bool RowsAsDecoded::takeTheRest()
{
    following_ = false;
    handOver(image_.height(), true);
    if (cleaner_.joinable()) cleaner_.join();
    const std::lock_guard lock(mutex_);
    return !failed_;
}
