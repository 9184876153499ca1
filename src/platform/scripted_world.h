#pragma once

#include "platform/gdi.h"
#include "platform/outside.h"

#include <deque>
#include <optional>
#include <string>
#include <vector>

// An outside world for tests: records every request and answers from a script.
class ScriptedWorld final : public OutsideWorld {
public:
    struct Box {
        HWND owner;
        std::string text;
        std::string caption;
        UINT style;
    };
    struct Sound {
        std::string path; // empty: a stop request
        UINT flags;
    };

    std::vector<Box> boxes;
    std::vector<UINT> beeps;
    std::vector<Sound> sounds;
    // Answers for message boxes, taken in order; IDOK (or IDYES for yes/no styles) when empty.
    std::deque<int> boxAnswers;
    // Whether sound "plays": false fails every sound as with no audio output.
    // A missing or unreadable file fails in any case.
    bool soundWorks = true;
    // Colour dialog answers: a colour, or nullopt for cancel. Empty: cancel.
    std::deque<std::optional<COLORREF>> colourChoices;
    // Font dialog answers: a font to return, or nullopt for cancel.
    std::deque<std::optional<LOGFONT>> fontChoices;
    POINT pointer;
    RECT clip {};
    bool clipped = false;

    int messageBox(
        HWND owner, const std::string& text, const std::string& caption, UINT style) override;
    void beep(UINT type) override;
    bool playSound(const std::string& path, UINT flags) override;
    void stopSound() override;
    bool chooseColour(CHOOSECOLOR& choice) override;
    bool chooseFont(CHOOSEFONT& choice) override;
    POINT cursorPos() override { return pointer; }
    void setCursorPos(POINT screen) override { pointer = screen; }
    void clipCursor(const RECT* screen) override;
};
