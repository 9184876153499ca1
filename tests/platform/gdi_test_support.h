#pragma once

#include "graphics/image.h"
#include "platform/gdi.h"
#include "platform/testing.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Every drawing test starts Qt once and must give back every object and
// context it made: the live count is compared at the end of each test.
class GdiTest : public testing::Test {
protected:
    static void SetUpTestSuite() { TestStartPlatform(); }
    void SetUp() override;
    void TearDown() override;

    // A memory context holding a new bitmap of the given kind, filled with `fill`.
    struct Canvas {
        HDC dc = nullptr;
        HBITMAP bitmap = nullptr;
        HGDIOBJ initial = nullptr;
        const gfx::Image& image() const { return *TestBitmapImage(bitmap); }
    };
    Canvas makeCanvas(int width, int height, bool mono, COLORREF fill = 0xFFFFFF);
    void release(Canvas& canvas);

private:
    int liveAtStart_ = 0;
};

inline constexpr COLORREF Red = 0x0000FF;
inline constexpr COLORREF Green = 0x00FF00;
inline constexpr COLORREF Blue = 0xFF0000;

// An image as rows of characters: '.' white, '#' black, 'r' red, 'g' green,
// 'b' blue, '?' any other colour.
std::vector<std::string> picture(const gfx::Image& image);
