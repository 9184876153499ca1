/*
 * Answers the outside-world requests of message boxes, beeps, sounds, the colour, font and file
 * dialogs and cursor clipping for tests. Each request is recorded in the public vectors first,
 * then answered by taking the front of the matching answer queue, so a test scripts replies in the
 * order the program will ask. An empty queue or a nullopt answer means the dialog was cancelled,
 * except message boxes, which fall back to a default button.
 */
#include "platform/scripted_world.h"

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>

int ScriptedWorld::messageBox(
    HWND owner, const std::string& text, const std::string& caption, UINT style)
{
    boxes.push_back({owner, text, caption, style});
    if (!boxAnswers.empty()) {
        const int answer = boxAnswers.front();
        boxAnswers.pop_front();
        return answer;
    }
    // The low four style bits pick the button set: a Yes/No or Yes/No/Cancel box defaults to
    // IDYES, any other set to IDOK.
    const UINT buttons = style & 0x0F;
    return buttons == MB_YESNO || buttons == MB_YESNOCANCEL ? IDYES : IDOK;
}

void ScriptedWorld::beep(UINT type)
{
    beeps.push_back(type);
}

bool ScriptedWorld::playSound(const std::string& path, UINT flags)
{
    sounds.push_back({path, flags});
    std::ifstream file(path, std::ios::binary);
    // Succeeds only when sound is switched on and the path names a regular file that opens for
    // reading.
    return soundWorks && file.good() && std::filesystem::is_regular_file(path);
}

void ScriptedWorld::stopSound()
{
    // A stop is recorded as an entry with an empty path and no flags.
    sounds.push_back({"", 0});
}

bool ScriptedWorld::chooseColour(CHOOSECOLOR& choice)
{
    if (colourChoices.empty()) return false;
    const auto answer = colourChoices.front();
    colourChoices.pop_front();
    if (!answer) return false;
    choice.rgbResult = *answer;
    return true;
}

bool ScriptedWorld::chooseFont(CHOOSEFONT& choice)
{
    // Recorded before any answer is taken, so cancelled dialogs appear too.
    fontDialogPrinters.push_back(choice.hDC != nullptr);
    if (fontChoices.empty()) return false;
    const auto answer = fontChoices.front();
    fontChoices.pop_front();
    if (!answer || !choice.lpLogFont) return false;
    *choice.lpLogFont = *answer;
    // The point size is in tenths of a point from the pixel height at 96 per inch: lfHeight -16
    // gives 16 * 720 / 96 = 120, twelve points.
    choice.iPointSize = static_cast<int>(std::lround(std::abs(answer->lfHeight) * 720.0 / 96.0));
    return true;
}

bool ScriptedWorld::chooseFile(OPENFILENAME& request, bool save)
{
    // The start name is the text already in the caller's buffer, or empty when there is none.
    fileDialogs.push_back({save, request.hwndOwner, FileFiltersOf(request.lpstrFilter),
        request.nFilterIndex, request.lpstrFile ? request.lpstrFile : "", request.Flags});
    if (fileChoices.empty()) return false;
    const auto answer = fileChoices.front();
    fileChoices.pop_front();
    // The path and its NUL must fit: with nMaxFile 8, a 7-character path is copied but an
    // 8-character one counts as cancel.
    if (!answer || !request.lpstrFile || answer->path.size() >= request.nMaxFile) return false;
    std::memcpy(request.lpstrFile, answer->path.c_str(), answer->path.size() + 1);
    request.nFilterIndex = answer->filterIndex;
    return true;
}

void ScriptedWorld::clipCursor(const RECT* screen)
{
    clipped = screen != nullptr;
    clip = screen ? *screen : RECT {};
}
