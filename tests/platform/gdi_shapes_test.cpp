/*
 * Checks how lines, wide pens, rectangles, polygons and ellipses are rasterised on white colour
 * canvases, compared as character rows from picture(). The selected pen draws outlines and the
 * selected brush fills insides. Each test reselects a stock object before deleting its own, so the
 * fixture's leak check balances.
 */
#include "gdi_test_support.h"

using GdiShapes = GdiTest;

using Rows = std::vector<std::string>;

TEST_F(GdiShapes, LinesLeaveOutTheirEndPoint)
{
    Canvas canvas = makeCanvas(6, 5, false);
    SelectObject(canvas.dc, GetStockObject(BLACK_PEN));
    MoveTo(canvas.dc, 1, 0);
    // This paints x 1..4 of row 0; (5,0) is then painted as the start of the next line, which
    // stops short of (5,4) at y 3.
    LineTo(canvas.dc, 5, 0);
    LineTo(canvas.dc, 5, 4); // continues from the last end point
    MoveTo(canvas.dc, 0, 1);
    // This line paints (0,1), (1,2) and (2,3) but not its end point (3,4).
    LineTo(canvas.dc, 3, 4);
    EXPECT_EQ(picture(canvas.image()), (Rows {".#####", "#....#", ".#...#", "..#..#", "......"}));
    release(canvas);
}

// A 3-pixel pen is centred on its line: a bar border at column x covers x - 1 .. x + 1.
TEST_F(GdiShapes, WidePensAreCentredOnTheLine)
{
    Canvas canvas = makeCanvas(8, 3, false);
    HPEN wide = CreatePen(PS_SOLID, 3, Green);
    HGDIOBJ previous = SelectObject(canvas.dc, wide);
    MoveTo(canvas.dc, 5, 0);
    // With width 3 the line at x 5 covers columns 4..6, and the one-pixel black line at x 7 sits
    // just beside it.
    LineTo(canvas.dc, 5, 4);
    SelectObject(canvas.dc, GetStockObject(BLACK_PEN));
    MoveTo(canvas.dc, 7, 0);
    LineTo(canvas.dc, 7, 4);
    SelectObject(canvas.dc, previous);
    DeleteObject(wide);
    EXPECT_EQ(picture(canvas.image()), (Rows {"....ggg#", "....ggg#", "....ggg#"}));
    release(canvas);
}

TEST_F(GdiShapes, RectangleBorderTakesThePenAndInsideTheBrush)
{
    Canvas canvas = makeCanvas(8, 6, false);
    HBRUSH red = CreateSolidBrush(Red);
    SelectObject(canvas.dc, red);
    // Drawn with the default black pen, the border lands on column 6 and row 5, since the right
    // and bottom coordinates are exclusive; column 7 stays white.
    Rectangle(canvas.dc, 0, 0, 7, 6);
    SelectObject(canvas.dc, GetStockObject(NULL_BRUSH));
    SelectObject(canvas.dc, GetStockObject(WHITE_PEN));
    Rectangle(canvas.dc, 1, 1, 6, 5); // hollow: the inside keeps its colour
    SelectObject(canvas.dc, GetStockObject(WHITE_BRUSH));
    DeleteObject(red);
    EXPECT_EQ(picture(canvas.image()),
        (Rows {"#######.", "#.....#.", "#.rrr.#.", "#.rrr.#.", "#.....#.", "#######."}));
    release(canvas);
}

TEST_F(GdiShapes, PolygonsAndEllipsesStayInsideTheirBounds)
{
    Canvas canvas = makeCanvas(9, 9, false);
    SelectObject(canvas.dc, GetStockObject(BLACK_BRUSH));
    const POINT triangle[] = {{4, 0}, {0, 8}, {8, 8}};
    // The bottom edge fills all of row 8, the apex is the single pixel at x 4, and halfway down
    // row 4 spans x 2..6.
    Polygon(canvas.dc, triangle, 3);
    const Rows drawn = picture(canvas.image());
    EXPECT_EQ(drawn[0], "....#....");
    EXPECT_EQ(drawn[8], "#########");
    EXPECT_EQ(drawn[4], "..#####..");
    SelectObject(canvas.dc, GetStockObject(WHITE_BRUSH));

    Canvas round = makeCanvas(8, 6, false);
    HBRUSH red = CreateSolidBrush(Red);
    SelectObject(round.dc, red);
    // The bounding box covers x 1..6, so columns 0 and 7 stay white in every row, and row 3 has
    // its border at x 1 and x 6 with red between.
    Ellipse(round.dc, 1, 0, 7, 6);
    SelectObject(round.dc, GetStockObject(WHITE_BRUSH));
    DeleteObject(red);
    const Rows ellipse = picture(round.image());
    EXPECT_EQ(ellipse[3], ".#rrrr#.");
    EXPECT_EQ(ellipse[0].substr(0, 2), "..");
    EXPECT_EQ(ellipse[0][7], '.');
    for (const std::string& row : ellipse)
        EXPECT_TRUE(row.front() == '.' && row.back() == '.') << row;
    release(canvas);
    release(round);
}
