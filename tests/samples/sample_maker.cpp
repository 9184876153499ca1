// Turns the line art and area lists that tools/make_samples.py draws into
// drawing files, with the program's own code: it opens each picture as a
// grown-up would in Create Mode, puts every number at the deepest point of its
// area, takes the palette and label font, validates, and writes the drawing.
//
//   sample_maker make WORK_FOLDER OUT_FOLDER
//     For every NAME.txt (and NAME.bmp) in WORK_FOLDER writes OUT_FOLDER/NAME.PTN.
//     A drawing that validation or the room around its numbers finds fault
//     with is reported and not written.
//   sample_maker show DRAWINGS_FOLDER OUT_FOLDER
//     For every NAME.PTN writes NAME-numbers.bmp (the picture with its
//     numbers, as a child starts it) and NAME-coloured.bmp (as Show Completed
//     colours it), both at 100 %, for the contact sheet.

#include "label_room.h"

#include "app/app.h"
#include "canvas/canvas.h"
#include "document/document.h"
#include "files/file_dialogs.h"
#include "files/files.h"
#include "graphics/deepest_points.h"
#include "platform/scripted_world.h"
#include "platform/testing.h"
#include "resources/resource.h"
#include "validate/validate.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// One area from the list: a seed point inside it and the number its marker gets.
struct Area {
    gfx::Point seed;
    int number;
};

// Everything a work folder's NAME.txt supplies: the label font, the palette in list order, and the
// areas.
struct AreaList {
    LabelFontRecord font {};
    std::vector<COLORREF> palette;
    std::vector<Area> areas;
};

// Reads lines of the form "font FACE HEIGHT WEIGHT", "colour R G B" and "area X Y NUMBER"; lines
// with any other first word are skipped.
bool ReadAreaList(const fs::path& path, AreaList& list)
{
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string kind;
        fields >> kind;
        if (kind == "font") {
            std::string face;
            int height = 0, weight = 0;
            fields >> face >> height >> weight;
            // The face must leave room for the terminating zero in the fixed array, or the list is
            // refused.
            if (face.size() >= sizeof list.font.face) return false;
            std::strcpy(list.font.face, face.c_str());
            list.font.height = static_cast<std::int16_t>(height);
            list.font.weight = static_cast<std::int16_t>(weight);
        } else if (kind == "colour") {
            int r = 0, g = 0, b = 0;
            fields >> r >> g >> b;
            list.palette.push_back(RGB(r, g, b));
        } else if (kind == "area") {
            Area area {};
            fields >> area.seed.x >> area.seed.y >> area.number;
            list.areas.push_back(area);
        }
        // A field that does not parse sets failbit without eof and fails the list. A line that
        // ends early sets eof as well and is kept, with the missing values left at zero.
        if (!fields && !fields.eof()) return false;
    }
    // The list is accepted only with exactly PaletteSize colours, a non-empty face and no more
    // areas than MaxMarkers; that last bound lets PlaceMarkers index MarkerTable without checking.
    return list.palette.size() == PaletteSize && list.font.face[0]
        && list.areas.size() <= MaxMarkers;
}

void Pump()
{
    // Alternates Qt event processing with draining the message queue until a round finds no
    // messages, WM_QUIT is taken, or 100 rounds pass; the cap stops a program that keeps posting
    // from stalling the run.
    for (int round = 0; round < 100; ++round) {
        TestProcessQtEvents();
        MSG msg;
        bool any = false;
        while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) {
            any = true;
            if (msg.message == WM_QUIT) return;
            ProcessMessage(msg);
        }
        if (!any) return;
    }
}

void Command(int id)
{
    // SendMessage handles the command at once, and Pump then delivers whatever it posted.
    SendMessage(MainWindow, WM_COMMAND, static_cast<WPARAM>(id), 0);
    Pump();
}

// Each area's number at the point deepest inside it, in the list's order.
void PlaceMarkers(const AreaList& list)
{
    // One seed per area in list order, so deepest[i] belongs to list.areas[i].
    std::vector<gfx::Point> seeds;
    for (const Area& area : list.areas)
        seeds.push_back(area.seed);
    const std::vector<gfx::Point> deepest
        = gfx::deepestPoints(*BitmapPixels(CleanBitmap), gfx::White, seeds);
    MarkerCount = static_cast<std::int16_t>(list.areas.size());
    for (std::size_t i = 0; i < list.areas.size(); ++i) {
        AreaMarker& marker = MarkerTable[i];
        // Each marker is zeroed first, so nothing left from an earlier drawing, such as its filled
        // state, carries over.
        marker = {};
        marker.x = static_cast<std::int16_t>(deepest[i].x);
        marker.y = static_cast<std::int16_t>(deepest[i].y);
        marker.number = static_cast<std::int16_t>(list.areas[i].number);
    }
    // Fills Palette with exactly PaletteSize entries, the count ReadAreaList required.
    std::copy(list.palette.begin(), list.palette.end(), Palette);
    LabelFont = list.font;
    // The label font is rebuilt after LabelFont is replaced; then the canvas and colour bar are
    // invalidated and the paint messages pumped.
    RebuildLabelFont();
    InvalidateRect(CanvasWindow, nullptr, TRUE);
    InvalidateRect(ColourBarWindow, nullptr, TRUE);
    Pump();
}

// The clean picture as a monochrome bitmap, so the file holds 1-bit line art.
HBITMAP MonochromeCopy()
{
    BITMAP size {};
    GetObject(CleanBitmap, sizeof size, &size);
    // One plane at one bit per pixel; the BitBlt below converts the colour picture into it.
    HBITMAP mono = CreateBitmap(size.bmWidth, size.bmHeight, 1, 1, nullptr);
    HDC from = CreateCompatibleDC(WorkDC);
    HDC to = CreateCompatibleDC(WorkDC);
    HGDIOBJ previousFrom = SelectObject(from, CleanBitmap);
    HGDIOBJ previousTo = SelectObject(to, mono);
    BitBlt(to, 0, 0, size.bmWidth, size.bmHeight, from, 0, 0, SRCCOPY);
    // The old bitmaps are reselected before DeleteDC, so neither bitmap stays selected in a
    // deleted DC. The caller owns and deletes the returned bitmap.
    SelectObject(from, previousFrom);
    SelectObject(to, previousTo);
    DeleteDC(from);
    DeleteDC(to);
    return mono;
}

bool MakeDrawing(
    ScriptedWorld& world, const fs::path& work, const std::string& name, const fs::path& out)
{
    AreaList list;
    if (!ReadAreaList(work / (name + ".txt"), list)) {
        std::fprintf(stderr, "%s: unreadable area list\n", name.c_str());
        return false;
    }
    world.boxes.clear();
    // The queued choice answers the open dialog with NAME.bmp, as a person would pick it.
    world.fileChoices.push_back(
        ScriptedWorld::FileChoice {(work / (name + ".bmp")).string(), FilterBitmaps});
    Command(CMD_OPEN);
    // Any message box during opening, or no clean bitmap afterwards, means the picture did not
    // load.
    if (!world.boxes.empty() || !BitmapPixels(CleanBitmap)) {
        std::fprintf(stderr, "%s: the picture did not open\n", name.c_str());
        return false;
    }
    PlaceMarkers(list);

    // The validation result and its report are both kept. Every box other than the success text is
    // printed and fails the drawing, and so does every cramped number, so one run lists all of a
    // drawing's faults before it gives up.
    bool good = ValidateDrawing() == 1;
    ReportValidDrawing();
    for (const auto& box : world.boxes) {
        if (box.text == "Looks good to me!") continue;
        std::fprintf(stderr, "%s: %s\n", name.c_str(), box.text.c_str());
        good = false;
    }
    for (int i : MarkersWithoutRoom()) {
        std::fprintf(stderr, "%s: no room around number %d at (%d, %d)\n", name.c_str(),
            MarkerTable[i].number, MarkerTable[i].x, MarkerTable[i].y);
        good = false;
    }
    if (!good) return false;

    // The drawing is written as 1-bit line art, and the mono bitmap is deleted whether or not
    // writing succeeded.
    HBITMAP mono = MonochromeCopy();
    const DibBlock dib = BitmapToDib(mono);
    const std::string file = (out / (name + ".PTN")).string();
    const bool written = WriteDrawingFile(file.c_str(), dib, true, mono);
    DeleteObject(mono);
    if (!written) {
        std::fprintf(stderr, "%s: cannot write %s\n", name.c_str(), file.c_str());
        return false;
    }
    std::printf("%s: %d areas\n", file.c_str(), static_cast<int>(MarkerCount));
    return true;
}

// Takes ownership of picture and deletes it after writing, whether the write succeeds or fails.
bool WritePicture(HBITMAP picture, const fs::path& file)
{
    const DibBlock dib = BitmapToDib(picture);
    const bool written = WriteDrawingFile(file.string().c_str(), dib, false, picture);
    DeleteObject(picture);
    if (!written) std::fprintf(stderr, "cannot write %s\n", file.string().c_str());
    return written;
}

bool ShowDrawing(ScriptedWorld& world, const fs::path& file, const fs::path& out)
{
    world.boxes.clear();
    OpenDrawing(file.string().c_str());
    Pump();
    if (!world.boxes.empty()) {
        std::fprintf(stderr, "%s: %s\n", file.string().c_str(), world.boxes.front().text.c_str());
        return false;
    }
    const std::string name = file.stem().string();

    // Labels are drawn on a copy, so the clean bitmap stays as it was.
    HBITMAP numbered = DuplicateBitmap(CleanBitmap);
    HDC dc = CreateCompatibleDC(WorkDC);
    HGDIOBJ previous = SelectObject(dc, numbered);
    DrawEveryMarkerLabel(dc, 0, 0, LabelFontObject, LabelFont.height, 1, 1);
    SelectObject(dc, previous);
    DeleteDC(dc);
    if (!WritePicture(numbered, out / (name + "-numbers.bmp"))) return false;

    // Show Completed colours every area; its display bitmap is copied for the second picture.
    Command(CMD_SHOW_COMPLETED);
    return WritePicture(DuplicateBitmap(DisplayBitmap), out / (name + "-coloured.bmp"));
}

} // namespace

int main(int argc, char** argv)
{
    // Anything but exactly three arguments, or an unknown mode, prints the usage and exits with 2.
    const std::string mode = argc == 4 ? argv[1] : "";
    if (mode != "make" && mode != "show") {
        std::fprintf(stderr,
            "usage: %s make WORK_FOLDER OUT_FOLDER\n"
            "       %s show DRAWINGS_FOLDER OUT_FOLDER\n",
            argv[0], argv[0]);
        return 2;
    }
    const fs::path in = argv[2];
    const fs::path out = argv[3];
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(in))
        if (entry.path().extension() == (mode == "make" ? ".txt" : ".PTN"))
            files.push_back(entry.path());
    // Sorted so that drawings are handled and reported in name order.
    std::sort(files.begin(), files.end());

    // The last argument, 0, keeps a platform already set in the environment.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    char pattern[] = "/tmp/pintora-samples-XXXXXX";
    // A fresh config folder, removed at the end, keeps the program's saved settings for this run
    // apart from the user's.
    const char* configHome = mkdtemp(pattern);
    if (!configHome) return 1;
    setenv("XDG_CONFIG_HOME", configHome, 1);
    TestStartPlatform();
    ScriptedWorld world;
    SetOutsideWorld(&world);
    TestSkipTimerWaits(true);
    if (!StartProgram(TestInstance(), nullptr, SW_SHOWNORMAL)) return 1;
    Pump();
    // Create Mode is entered once for the whole make run, and each drawing is opened into it.
    if (mode == "make") Command(CMD_CREATE_MODE);

    bool good = true;
    for (const fs::path& file : files)
        good = (mode == "make" ? MakeDrawing(world, in, file.stem().string(), out)
                               : ShowDrawing(world, file, out))
            && good;

    Modified = 0;
    // The window is closed and pumped, the program ended, the world detached and the platform
    // reset before the config folder is removed; the exit code is 1 if any file failed.
    SendMessage(MainWindow, WM_CLOSE, 0, 0);
    Pump();
    EndProgram();
    SetOutsideWorld(nullptr);
    TestResetPlatform();
    fs::remove_all(configHome);
    return good ? 0 : 1;
}
