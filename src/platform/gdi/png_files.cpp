/*
 * Writes a packed 32-bit pixel buffer to a PNG file, first shrinking it so that neither side
 * exceeds longestSide.
 */
#include "platform/png_files.h"

#include <QImage>
#include <QSaveFile>

bool WriteScaledPng(
    const char* path, int width, int height, const std::uint8_t* pixels, int longestSide)
{
    if (width <= 0 || height <= 0 || longestSide <= 0) return false;
    // B, G, R, unused in memory is Qt's RGB32 on a little-endian host.
    const QImage picture(pixels, width, height, width * 4, QImage::Format_RGB32);
    QImage scaled = picture;
    // Pictures within the limit keep their size; larger ones keep their proportions, so 2000 x
    // 1000 with longestSide 500 becomes 500 x 250.
    if (width > longestSide || height > longestSide)
        scaled = picture.scaled(
            longestSide, longestSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // save leaves any existing file as it was.
    QSaveFile file(QString::fromLocal8Bit(path));
    if (!file.open(QIODevice::WriteOnly)) return false;
    if (!scaled.save(&file, "PNG")) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}
