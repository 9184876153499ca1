#pragma once

#include "canvas_fixture.h"

#include "document/handles.h"
#include "graphics/image.h"
#include "selector/selector.h"

#include <cstdint>
#include <string>
#include <vector>

// The program on its title drawing with a private folder of drawings as the
// current directory (put back afterwards).
class SelectorTest : public CanvasTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // A small drawing whose thumbnail is black in its top `blackRows` rows.
    static std::vector<std::uint8_t> DrawingBytes(int blackRows = 0);
    void WriteFile(const std::string& name, const std::vector<std::uint8_t>& bytes) const;
    // Drawings named 00.PTN, 01.PTN, ... so that they sort in number order.
    void WriteDrawings(int count) const;
    static std::string NumberedName(int index);

    // Select Drawing as the menu gives it.
    void OpenSelector();
    // A key pressed and released on the window with the focus, and the loop run dry.
    void Key(int virtualKey, bool alt = false);
    void ClickSelector(int x, int y);
    static POINT Centre(const RECT& rect);
    static gfx::Image Surface();

    std::string folder;

private:
    std::string startDirectory;
};
