/*
 * Routes message boxes, beeps, sounds and the colour and font dialogs to one replaceable
 * OutsideWorld: the one given to SetOutsideWorld, or else a Qt one made on first use. Passing null
 * to SetOutsideWorld goes back to the Qt one. Null text and caption become empty strings, and a
 * null choice fails.
 */
#include "platform/outside.h"
#include "platform/window/qt_world.h"

#include <memory>

namespace {

OutsideWorld* chosenWorld = nullptr;

OutsideWorld& qtWorld()
{
    static auto* world = new QtWorld; // lives as long as the program
    return *world;
}

} // namespace

OutsideWorld& Outside()
{
    return chosenWorld ? *chosenWorld : qtWorld();
}

void SetOutsideWorld(OutsideWorld* world)
{
    chosenWorld = world;
}

int MessageBox(HWND owner, const char* text, const char* caption, UINT style)
{
    return Outside().messageBox(owner, text ? text : "", caption ? caption : "", style);
}

BOOL MessageBeep(UINT type)
{
    Outside().beep(type);
    return TRUE;
}

BOOL sndPlaySound(const char* path, UINT flags)
{
    // A null path stops whatever sound plays instead of playing one.
    if (!path) {
        Outside().stopSound();
        return TRUE;
    }
    return Outside().playSound(path, flags) ? TRUE : FALSE;
}

BOOL ChooseColor(CHOOSECOLOR* choice)
{
    return choice && Outside().chooseColour(*choice);
}

BOOL ChooseFont(CHOOSEFONT* choice)
{
    return choice && Outside().chooseFont(*choice);
}
