#include "gdi_test_support.h"

#include "graphics/line_art.h"
#include "platform/pictures.h"

#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QTemporaryDir>

#include <cstring>
#include <random>

using GdiPictures = GdiTest;

namespace {

// Rings and lines over grey noise: areas and specks on every row.
QImage LineArtWithNoise(int width, int height, int inkFrom)
{
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 2));
    for (int y = inkFrom; y < height; y += 60)
        for (int x = 0; x < width; x += 70) {
            painter.drawEllipse(QPointF(x + 35, y + 30), 30, 25);
            painter.drawLine(x, y + 5, x + 65, y + 50);
        }
    painter.end();
    std::mt19937 random(7);
    for (int i = 0; i < width * height / 50; ++i) {
        const int x = static_cast<int>(random() % static_cast<unsigned>(width));
        const int y
            = inkFrom + static_cast<int>(random() % static_cast<unsigned>(height - inkFrom));
        const int level = static_cast<int>(random() % 256);
        picture.setPixel(x, y, qRgb(level, level, level));
    }
    return picture;
}

// The decoded picture cleaned in one go, as any other picture is.
gfx::Image CleanedAfterDecoding(const QString& path)
{
    QImage decoded = QImageReader(path).read().convertToFormat(QImage::Format_RGB32);
    gfx::Image out(decoded.width(), decoded.height(), gfx::Format::Colour32);
    gfx::cleanLineArt({decoded.constBits(), static_cast<std::size_t>(decoded.bytesPerLine()),
                          decoded.width(), decoded.height(), gfx::SourceLayout::Rgb32},
        out);
    return out;
}

bool SamePixels(const gfx::Image& a, const gfx::Image& b)
{
    if (a.width() != b.width() || a.height() != b.height()) return false;
    for (int y = 0; y < a.height(); ++y)
        if (std::memcmp(a.row(y), b.row(y), static_cast<std::size_t>(a.width()) * 4) != 0)
            return false;
    return true;
}

} // namespace

// A JPEG's rows are cleaned while it is decoded; the result must not depend
// on how the decoder's progress and the cleaning interleave.
TEST_F(GdiPictures, JpegsCleanedWhileDecodedMatchCleaningTheDecodedPicture)
{
    const struct {
        const char* name;
        int width, height, inkFrom;
        bool progressive;
    } cases[] = {
        {"baseline, odd size", 1201, 901, 0, false},
        // Nothing is written until the whole file is read.
        {"progressive", 640, 480, 0, true},
        // Plain paper compresses to so little that the decoder runs far ahead
        // of the rows marked for it between two reads.
        {"long white top", 600, 3000, 2700, false},
        {"smaller than one block", 7, 5, 0, false},
    };
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    for (const auto& c : cases) {
        const QString path = folder.filePath(QString("%1.jpg").arg(c.name));
        QImageWriter writer(path, "jpeg");
        writer.setQuality(80);
        writer.setProgressiveScanWrite(c.progressive);
        ASSERT_TRUE(writer.write(LineArtWithNoise(c.width, c.height, c.inkFrom))) << c.name;

        PictureReadResult result;
        HBITMAP bitmap = LoadLineArtPicture(path.toLocal8Bit().constData(), result);
        ASSERT_EQ(result, PictureReadResult::Ok) << c.name;
        EXPECT_TRUE(SamePixels(*TestBitmapImage(bitmap), CleanedAfterDecoding(path))) << c.name;
        DeleteObject(bitmap);
    }
}
