#pragma once

#include "canvas_fixture.h"

// The title drawing in create mode, placing numbers, and a person's right button.
class CreateModeTest : public CanvasTest {
protected:
    void SetUp() override;

    // A right double click as the platform delivers it: press, release,
    // double click, release.
    void RightDoubleClick(int x, int y);
    // Presses the right button at from, moves to each point with it held, releases at the last.
    void RightDrag(POINT from, std::initializer_list<POINT> moves);
    bool UndoAvailable() const;
    // Replaces the markers with these, unfilled, in this order.
    void UseMarkers(std::initializer_list<Marker> markers);
};
