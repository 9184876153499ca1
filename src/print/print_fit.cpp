/*
 * Scales the picture, keeping its shape, to fill the page along its tighter side less an inch. It
 * is placed half an inch from the left edge and an inch from the top.
 */
#include "print/print.h"

PrintPlacement FitPictureToPage(
    int pageWidth, int pageHeight, int dotsX, int dotsY, int pictureWidth, int pictureHeight)
{
    PrintPlacement place;
    if (pictureWidth <= 0 || pictureHeight <= 0) return place;
    // For a 2400x3200-dot page and a 600x400 picture, byHeight is 800 and byWidth is 400. The
    // width then fills the page: with dotsX 300 the picture is 2100 wide and 1400 tall.
    const int byHeight = MulDiv(pageHeight, 100, pictureHeight);
    const int byWidth = MulDiv(pageWidth, 100, pictureWidth);
    if (byHeight < byWidth) {
        place.height = pageHeight - dotsY;
        place.width
            = static_cast<int>(static_cast<long long>(place.height) * pictureWidth / pictureHeight);
    } else {
        place.width = pageWidth - dotsX;
        place.height
            = static_cast<int>(static_cast<long long>(place.width) * pictureHeight / pictureWidth);
    }
    place.x = dotsX / 2;
    place.y = dotsY;
    return place;
}
