#pragma once

#include "program_fixture.h"

#include "graphics/image.h"
#include "platform/win16.h"

#include <cstdint>
#include <initializer_list>
#include <vector>

// The program started with its title drawing on a 600 x 400 canvas, and the
// means to colour it as a person would.
class CanvasTest : public ProgramTest {
protected:
    void SetUp() override;

    struct Marker {
        int x, y, number;
    };
    // Makes a picture built in code the current drawing, unfilled, at 100 %.
    void UseDrawing(const gfx::Image& picture, std::initializer_list<Marker> markers);

    // Puts the mouse pointer on a canvas client point.
    void PointAt(int x, int y);
    POINT PointerInCanvas() const;
    // A press and release at a canvas client point, and the loop run dry.
    void Click(int x, int y, bool right = false);
    // Clicks the picture point (at 100 %) where the current zoom shows it, scrolled into view.
    void ClickPicture(int px, int py, bool right = false);
    // Scrolls so that the picture point (at 100 %) shows near the canvas's top-left corner.
    void ScrollTowards(int px, int py);
    void Command(int id);

    // Both fill tables as comparable values.
    struct Record {
        int x, y, number, filled;
        COLORREF colour;
        bool operator==(const Record&) const = default;
    };
    struct Tables {
        std::vector<Record> markers, freeFills;
        bool operator==(const Tables&) const = default;
    };
    static Tables CurrentTables();

    static gfx::Image Pixels(HBITMAP bitmap);
    static bool SameImage(const gfx::Image& a, const gfx::Image& b);
    // What the black-on-white stretch makes of a 100 % picture at a zoom.
    static gfx::Image AtZoom(const gfx::Image& full, int zoom);
    // The first black pixel of the clean picture: an outline.
    static POINT OutlinePoint();

    // Picture points of the title drawing.
    static constexpr POINT Background {2, 2};
    static constexpr POINT FirstMarker {47, 52}; // number 1
    static constexpr POINT ThirdMarker {155, 66}; // number 2
};
