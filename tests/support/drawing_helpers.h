#pragma once

#include "graphics/image.h"
#include "platform/win16.h"

#include <functional>
#include <string>

// A white memory bitmap to draw into, freed with the object.
class Scratch {
public:
    Scratch(int width, int height);
    ~Scratch();
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;

    HDC dc() const { return dc_; }
    const gfx::Image& image() const;

private:
    HDC dc_ = nullptr;
    HBITMAP bitmap_ = nullptr;
    HGDIOBJ previous_ = nullptr;
};

// The smallest rectangle holding every pixel of area that passes the test; empty when none does.
gfx::Rect InkBox(
    const gfx::Image& image, gfx::Rect area, const std::function<bool(int x, int y)>& inked);

// Pixels of area in the given colour, as text rows of '#' and '.', to compare and print.
std::string ColourMask(const gfx::Image& image, gfx::Rect area, COLORREF colour);

// The label font of the colour buttons.
HFONT ButtonFont();
