/*
 * Turns key-down messages into posted character messages, using the Shift and Ctrl keys currently
 * held: WM_CHAR for WM_KEYDOWN and WM_SYSCHAR for WM_SYSKEYDOWN.
 */
#include "platform/window/message_queue.h"

namespace {

constexpr char shiftedDigits[] = ")!@#$%^&*(";

bool held(int key)
{
    // GetKeyState is negative while the key is down.
    return GetKeyState(key) < 0;
}

// The character a key makes with the current Shift and Ctrl state; 0 for none.
int characterOf(int key)
{
    const bool shift = held(VK_SHIFT);
    const bool control = held(VK_CONTROL);
    if (key >= 'A' && key <= 'Z') {
        // Ctrl with a letter gives the letter's control code: Ctrl+C gives 3.
        if (control) return key - 'A' + 1;
        return shift ? key : key - 'A' + 'a';
    }
    // With Ctrl held, only Return, Backspace and Space give a character; digits and all other keys
    // give none.
    if (control) {
        switch (key) {
        case VK_RETURN: return 10;
        case VK_BACK: return 127;
        case VK_SPACE: return ' ';
        default: return 0;
        }
    }
    // Shift takes the character at the digit's index: Shift+1 gives '!'.
    if (key >= '0' && key <= '9') return shift ? shiftedDigits[key - '0'] : key;
    switch (key) {
    case VK_TAB: return 9;
    case VK_RETURN: return 13;
    case VK_BACK: return 8;
    case VK_ESCAPE: return 27;
    case VK_SPACE: return ' ';
    default: return 0;
    }
}

} // namespace

BOOL TranslateMessage(const MSG* msg)
{
    if (!msg || (msg->message != WM_KEYDOWN && msg->message != WM_SYSKEYDOWN)) return FALSE;
    const int character = characterOf(static_cast<int>(msg->wParam));
    if (!character) return FALSE;
    const UINT message = msg->message == WM_KEYDOWN ? WM_CHAR : WM_SYSCHAR;
    // The character message keeps the key message's lParam.
    PostMessageFirst(msg->hwnd, message, static_cast<WPARAM>(character), msg->lParam);
    return TRUE;
}
