/*
 * Gives each selector test a private temporary folder as the current directory and writes small
 * drawing files into it. SetUp changes directory before the canvas fixture starts, and TearDown
 * shuts the canvas down before changing back and deleting the folder. The other helpers open the
 * selector through the menu and feed it keys and clicks, pumping messages after each so the checks
 * see the outcome.
 */
#include "selector_fixture.h"

#include "files/le_bytes.h"
#include "platform/testing.h"
#include "resources/resource.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <unistd.h>

void SelectorTest::SetUp()
{
    startDirectory = std::filesystem::current_path();
    // mkdtemp replaces the six X characters in place, so the pattern must be a writable array.
    char pattern[] = "/tmp/pintora-selector-XXXXXX";
    folder = mkdtemp(pattern);
    // The directory is changed before the program starts so the selector lists this folder.
    std::filesystem::current_path(folder);
    CanvasTest::SetUp();
}

void SelectorTest::TearDown()
{
    CanvasTest::TearDown();
    std::filesystem::current_path(startDirectory);
    std::filesystem::remove_all(folder);
}

std::vector<std::uint8_t> SelectorTest::DrawingBytes(int blackRows)
{
    // Written in order: the three-letter signature, a 16-bit marker count of 0, sixteen 32-bit
    // words of 0x00FFFFFF, a 104-byte block with 'S' first and 16 at offset 100, the thumbnail,
    // then a BMP.
    std::vector<std::uint8_t> bytes {'P', 'T', 'N'};
    Append16(bytes, 0); // no markers
    for (int i = 0; i < 16; ++i)
        Append32(bytes, 0x00FFFFFF);
    std::vector<std::uint8_t> font(104, 0);
    font[0] = 'S';
    font[100] = 16;
    bytes.insert(bytes.end(), font.begin(), font.end());
    // 128 rows of 16 bytes, 128 bits per row; the first blackRows rows are 0x00, the rest 0xFF.
    for (int row = 0; row < 128; ++row)
        for (int b = 0; b < 16; ++b)
            bytes.push_back(row < blackRows ? 0x00 : 0xFF);
    // A 2 x 2 white 24-bit picture.
    constexpr unsigned rowBytes = 8, imageBytes = 2 * rowBytes;
    bytes.push_back('B');
    bytes.push_back('M');
    // File size 14 + 40 + 16 = 70: file header, info header and pixels.
    Append32(bytes, 14 + 40 + imageBytes);
    Append32(bytes, 0);
    Append32(bytes, 0);
    Append32(bytes, 40);
    Append32(bytes, 2);
    Append32(bytes, 2);
    Append16(bytes, 1);
    Append16(bytes, 24);
    // Compression, image size, resolutions and colour counts; only the image size, 16, is
    // non-zero.
    for (int i = 0; i < 6; ++i)
        Append32(bytes, i == 1 ? imageBytes : 0);
    bytes.insert(bytes.end(), imageBytes, 0xFF);
    return bytes;
}

void SelectorTest::WriteFile(const std::string& name, const std::vector<std::uint8_t>& bytes) const
{
    // The temporary stream closes at the end of the statement, so the file is complete on disk
    // before anything reads it.
    std::ofstream(folder + "/" + name, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
}

std::string SelectorTest::NumberedName(int index)
{
    char name[16];
    // Two digits keep byte order and number order the same from 0 to 99: 7 gives 07.PTN.
    std::snprintf(name, sizeof name, "%02d.PTN", index);
    return name;
}

void SelectorTest::WriteDrawings(int count) const
{
    const std::vector<std::uint8_t> bytes = DrawingBytes();
    for (int i = 0; i < count; ++i)
        WriteFile(NumberedName(i), bytes);
}

void SelectorTest::OpenSelector()
{
    ASSERT_TRUE(TestChooseMenu(MainWindow, CMD_SELECT_DRAWING));
    Pump();
}

void SelectorTest::Key(int virtualKey, bool alt)
{
    // Keys go where a person's would: to the window with the focus.
    HWND target = GetFocus();
    ASSERT_NE(target, nullptr);
    TestKey(target, virtualKey, true, 0, alt);
    Pump();
    // Escape may close the focused window, so the key-up goes to whatever has the focus then, or
    // nowhere if nothing has it.
    if (HWND now = GetFocus()) TestKey(now, virtualKey, false, 0, alt);
    Pump();
}

void SelectorTest::ClickSelector(int x, int y)
{
    TestMouse(Selector.window, WM_LBUTTONDOWN, x, y);
    TestMouse(Selector.window, WM_LBUTTONUP, x, y);
    Pump();
}

POINT SelectorTest::Centre(const RECT& rect)
{
    return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}

gfx::Image SelectorTest::Surface()
{
    return TestSurface(Selector.window);
}
