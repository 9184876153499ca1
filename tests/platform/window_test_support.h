#pragma once

#include "platform/internal/records.h"
#include "platform/scripted_world.h"
#include "platform/testing.h"
#include "platform/win16.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

struct LoggedMessage {
    HWND window;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    UINT itemAction = 0; // WM_DRAWITEM: copied, as the structure lives only during the call
    UINT itemState = 0;
};

// Every window side test starts from a clean platform with the scripted outside world.
class WindowTest : public testing::Test {
public:
    // What the test classes' procedures received, in order.
    static std::vector<LoggedMessage>& log();

protected:
    static void SetUpTestSuite() { TestStartPlatform(); }
    void SetUp() override;
    void TearDown() override;

    // Registers a class whose procedure logs every message, then does the default.
    static void registerClass(const char* name, UINT style = 0,
        HBRUSH background = SYSCOLOR_BRUSH(COLOR_WINDOW), const char* menu = nullptr);
    static HWND makeTopLevel(const char* className, DWORD style = WS_OVERLAPPEDWINDOW,
        int width = 300, int height = 200);
    static HWND makeChild(const char* className, HWND parent, int x, int y, int width, int height,
        DWORD style = WS_CHILD | WS_VISIBLE, int id = 0);

    // Dispatches what is queued now (paints included) and returns.
    static void pumpQueued();
    // The logged messages of the given kinds, in order.
    static std::vector<LoggedMessage> logged(std::initializer_list<UINT> kinds);

    ScriptedWorld world;
};
