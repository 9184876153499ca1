/*
 * Starts, runs and ends the program. It registers the five window classes, sets the document and
 * option globals, and builds the main window with its colour bar, tool bar and canvas children. It
 * then opens any drawing named on the command line and pumps messages until quit. StartProgram
 * must succeed before OpenCommandLineDrawing and the loop run, since both use MainWindow and the
 * tables InitApplication allocates. EndProgram frees the label font, the tables, the undo picture
 * and the printer once the loop ends.
 */
#include "app/app.h"
#include "bars/bars.h"
#include "canvas/canvas.h"
#include "canvas/show_where.h"
#include "document/document.h"
#include "files/files.h"
#include "print/print.h"
#include "resources/resource.h"
#include "selector/selector.h"

#include <filesystem>

namespace {

constexpr DWORD ChildStyle = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS;

bool RegisterOneClass(const char* name, WNDPROC proc, HINSTANCE instance, HICON icon,
    HCURSOR cursor, int background, const char* menu)
{
    WNDCLASS wc;
    // CS_DBLCLKS lets every one of these classes receive double-click messages.
    wc.style = CS_DBLCLKS;
    wc.lpfnWndProc = proc;
    wc.hInstance = instance;
    wc.hIcon = icon;
    wc.hCursor = cursor;
    wc.hbrBackground = SYSCOLOR_BRUSH(background);
    wc.lpszMenuName = menu;
    wc.lpszClassName = name;
    return RegisterClass(&wc) != 0;
}

} // namespace

BOOL RegisterClasses(HINSTANCE instance)
{
    HCURSOR arrow = LoadCursor(nullptr, IDC_ARROW);
    RegisterOneClass(MainClassName, MainWndProc, instance, LoadIcon(instance, ICON_PROGRAM), arrow,
        COLOR_APPWORKSPACE, MENU_NAME);
    RegisterOneClass(
        CanvasClassName, CanvasWndProc, instance, nullptr, nullptr, CanvasBackground, nullptr);
    RegisterOneClass(
        ToolBarClassName, ToolBarWndProc, instance, nullptr, arrow, COLOR_BTNFACE, nullptr);
    RegisterOneClass(
        ColourBarClassName, ColourBarWndProc, instance, nullptr, arrow, COLOR_BTNFACE, nullptr);
    return RegisterOneClass(
        SelectorClassName, SelectorWndProc, instance, nullptr, arrow, COLOR_BTNFACE, nullptr);
}

int InitApplication()
{
    // The mode, label style, palette and counts are reset here before LoadSettings overwrites only
    // the three profile options.
    ShowColours = 1;
    CurrentColour = 1;
    LabelStyle = LabelsNumbers;
    FileName[0] = '\0';
    MarkerCount = 0;
    FreeFillCount = 0;
    EditMode = ModeColouring;
    for (int i = 0; i < PaletteSize; ++i)
        Palette[i] = DefaultPalette[i];
    LoadSettings();
    // If the document tables cannot be allocated, startup fails: StartProgram returns false and
    // WinMain exits with 0.
    if (!AllocateDocumentTables()) return 0;
    // An object for the first rebuild of the label font to replace.
    LOGFONT none;
    LabelFontObject = CreateFontIndirect(&none);
    LoadTitleDrawing();
    return 1;
}

bool StartProgram(HINSTANCE instance, HINSTANCE previous, int showCommand)
{
    RegisterProgramResources();
    // The profile file must be named before InitApplication, because LoadSettings reads from it.
    SetProfileFile(ProfileFileName);
    // Classes are registered only when there is no previous instance; a later instance uses the
    // ones already registered.
    if (!previous && !RegisterClasses(instance)) return false;
    AppInstance = instance;
    if (!InitApplication()) return false;

    char title[ViewTitleSize];
    FormatViewTitle(title, sizeof title);
    MainWindow
        = CreateWindow(MainClassName, title, WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, CW_USEDEFAULT,
            CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr, instance, nullptr);
    if (!MainWindow) return false;

    // The client area is carved up in order: the colour bar takes the bottom ColourBarHeight rows
    // across the full width, the tool bar takes ToolBarWidth on the left of what remains, and the
    // canvas takes the rest.
    GetClientRect(MainWindow, &CanvasRect);
    LoadCursors();
    ColourBarWindow
        = CreateWindow(ColourBarClassName, "", ChildStyle, 0, CanvasRect.bottom - ColourBarHeight,
            CanvasRect.right, ColourBarHeight, MainWindow, CHILD_ID(0), instance, nullptr);
    CanvasRect.bottom -= ColourBarHeight;
    ToolBarWindow = CreateWindow(ToolBarClassName, "", ChildStyle, 0, CanvasRect.top, ToolBarWidth,
        CanvasRect.bottom - CanvasRect.top, MainWindow, CHILD_ID(0), instance, nullptr);
    CanvasRect.left += ToolBarWidth;
    CanvasWindow = CreateWindow(CanvasClassName, "", ChildStyle | WS_VSCROLL | WS_HSCROLL,
        CanvasRect.left, CanvasRect.top, CanvasRect.right - CanvasRect.left,
        CanvasRect.bottom - CanvasRect.top, MainWindow, CHILD_ID(0), instance, nullptr);
    // UpdateLayout then places the children again and sets the canvas scroll ranges to match.
    UpdateLayout();

    // An ordinary start fills the screen; a start as an icon stays an icon.
    ShowWindow(MainWindow, showCommand == SW_SHOWNORMAL ? SW_SHOWMAXIMIZED : showCommand);
    // Files dropped on the main window then arrive as messages for MainWndProc.
    DragAcceptFiles(MainWindow, TRUE);
    return true;
}

void ProcessMessage(const MSG& msg)
{
    // Show Where is ended before the message is dispatched, for every message EndsShowWhere picks
    // out.
    if (EndsShowWhere(msg.message)) EndShowWhere();
    // Accelerators are translated only for messages addressed to the main window itself. The null
    // check covers messages that arrive before the main window exists.
    if (msg.hwnd == MainWindow && MainWindow && TranslateAccelerator(MainWindow, AccelTable, &msg))
        return;
    TranslateMessage(&msg);
    DispatchMessage(&msg);
}

void EndProgram()
{
    if (LabelFontObject) DeleteObject(LabelFontObject);
    LabelFontObject = nullptr;
    FreeDocumentTables();
    ForgetUndoPicture();
    ForgetPrinter();
}

void OpenCommandLineDrawing(const char* commandLine)
{
    if (!commandLine || !*commandLine) return;
    // A drawing in the current folder goes by its own name, as the selector
    // gives it, so the title shows "cat.PTN" rather than a whole path.
    std::filesystem::path name(commandLine);
    std::error_code error;
    // The non-throwing current_path returns an empty path on error, so the comparison fails and
    // the full path is kept.
    if (name.is_absolute() && name.parent_path() == std::filesystem::current_path(error))
        name = name.filename();
    OpenDrawing(name.c_str());
    // A picture may now be loaded, so the menu and the buttons are brought up to date.
    SyncToolButtons();
}

int WinMain(HINSTANCE instance, HINSTANCE previous, char* commandLine, int showCommand)
{
    if (!StartProgram(instance, previous, showCommand)) return 0;
    OpenCommandLineDrawing(commandLine);
    MSG msg;
    while (GetMessage(&msg, nullptr, 0, 0))
        ProcessMessage(msg);
    EndProgram();
    // The WM_QUIT message's wParam becomes the program's exit code.
    return static_cast<int>(msg.wParam);
}
