#include "platform/gdi/rows_as_decoded.h"

#include <algorithm>
#include <cstring>
#include <new>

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

void RowsAsDecoded::takeFinishedRows()
{
    if (!following_) return;
    int row = cleaning_.rowsTaken();
    while (row < marked_ && finished(row))
        ++row;
    // Past every marker, the decoder may be anywhere further on.
    if (row == marked_ && marked_ < image_.height()) following_ = false;
    try {
        cleaning_.takeRows(rows_, row);
    } catch (const std::bad_alloc&) {
        following_ = false;
        failed_ = true;
        return;
    }
    // The decoder is at `row` now and has not written below it.
    if (following_) markAhead(row + rowsAhead_);
}

qint64 RowsAsDecoded::readData(char* data, qint64 most)
{
    takeFinishedRows();
    const qint64 count = std::clamp<qint64>(bytes_.size() - pos(), 0, most);
    std::memcpy(data, bytes_.constData() + pos(), static_cast<std::size_t>(count));
    return count;
}

bool RowsAsDecoded::takeTheRest()
{
    if (failed_) return false;
    following_ = false;
    cleaning_.takeRows(rows_, image_.height());
    return true;
}
