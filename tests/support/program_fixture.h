#pragma once

#include "platform/scripted_world.h"
#include "platform/win16.h"

#include <gtest/gtest.h>

#include <string>

// Starts the program as WinMain does, on Qt's offscreen platform with the
// scripted outside world and a private profile folder, and ends it cleanly.
class ProgramTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Starts the program; tests that need a profile written first call it themselves.
    void Start(int showCommand = SW_SHOWNORMAL);
    // Runs the message loop until nothing is left to do, paints included.
    void Pump();
    // Closes the main window as the user would and runs the loop to its end.
    void Close();

    // Gives the canvas a client area of the given size (scroll bars included).
    void SizeCanvas(int width, int height);
    // Replaces the picture with one of the given size whose every pixel is distinct.
    void UsePicture(int width, int height);
    static COLORREF PatternColour(int x, int y);

    std::string ProfilePath() const;
    void WriteProfile(const std::string& contents);
    std::string ReadProfile() const;

    ScriptedWorld world;
    std::string configHome;
    bool started = false;
    bool closed = false;
};
