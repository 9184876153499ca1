#include "sound/sound.h"

#include "document/document.h"
#include "document/handles.h"
#include "resources/resource.h"

namespace {

// Pixels the ribbon moves at each timer tick.
constexpr int Step = 15;
constexpr UINT StepMilliseconds = 100;

// The memory contexts and bitmaps of one run of the animation.
struct Sprite {
    HDC work = nullptr;
    HDC mask = nullptr;
    HDC image = nullptr;
    HDC background = nullptr; // the screen under the sprite, plus the strip beside it
    HBITMAP workBitmap = nullptr;
    HBITMAP maskBitmap = nullptr;
    HBITMAP imageBitmap = nullptr;
    HBITMAP backgroundBitmap = nullptr;
    int width = 0;
    int height = 0;

    bool complete() const
    {
        return work && mask && image && background && workBitmap && maskBitmap && imageBitmap
            && backgroundBitmap;
    }
};

Sprite CreateSprite(HDC screen)
{
    Sprite sprite;
    sprite.work = CreateCompatibleDC(screen);
    sprite.mask = CreateCompatibleDC(screen);
    sprite.image = CreateCompatibleDC(screen);
    sprite.background = CreateCompatibleDC(screen);
    sprite.imageBitmap = LoadBitmap(AppInstance, BMP_REWARD);
    sprite.maskBitmap = LoadBitmap(AppInstance, BMP_REWARD_MASK);
    BITMAP size {};
    if (sprite.imageBitmap && GetObject(sprite.imageBitmap, sizeof size, &size)) {
        sprite.width = size.bmWidth;
        sprite.height = size.bmHeight;
        sprite.workBitmap = CreateCompatibleBitmap(screen, sprite.width, sprite.height);
        sprite.backgroundBitmap
            = CreateCompatibleBitmap(screen, sprite.width + Step, sprite.height);
    }
    if (sprite.complete()) {
        SelectObject(sprite.work, sprite.workBitmap);
        SelectObject(sprite.mask, sprite.maskBitmap);
        SelectObject(sprite.image, sprite.imageBitmap);
        SelectObject(sprite.background, sprite.backgroundBitmap);
    }
    return sprite;
}

void DeleteSprite(const Sprite& sprite)
{
    for (HDC dc : {sprite.work, sprite.mask, sprite.image, sprite.background})
        if (dc) DeleteDC(dc);
    for (HBITMAP bitmap :
        {sprite.workBitmap, sprite.maskBitmap, sprite.imageBitmap, sprite.backgroundBitmap})
        if (bitmap) DeleteObject(bitmap);
}

// Moves the sprite from left of the canvas until its left edge passes the
// main window's client width, restoring what it uncovers strip by strip.
void Slide(HWND canvas, HDC screen, const Sprite& s)
{
    RECT mainClient;
    GetClientRect(MainWindow, &mainClient);
    const int w = s.width;
    const int h = s.height;
    const int y = mainClient.bottom / 2 - h / 2;
    const int start = Step - w;

    BitBlt(s.background, Step, 0, w, h, screen, start, y, SRCCOPY);
    for (int x = start; x < mainClient.right; x += Step) {
        TimerFired = 0;
        if (!SetTimer(canvas, RewardTimerId, StepMilliseconds, nullptr)) return;

        BitBlt(s.work, 0, 0, w, h, s.background, Step, 0, SRCCOPY);
        BitBlt(s.work, 0, 0, w, h, s.mask, 0, 0, SRCAND);
        BitBlt(s.work, 0, 0, w, h, s.image, 0, 0, SRCPAINT);
        BitBlt(screen, x, y, w, h, s.work, 0, 0, SRCCOPY);
        BitBlt(screen, x - Step, y, Step, h, s.background, 0, 0, SRCCOPY);

        BitBlt(s.work, 0, 0, w, h, s.background, Step, 0, SRCCOPY);
        BitBlt(s.background, 0, 0, w, h, s.work, 0, 0, SRCCOPY);
        BitBlt(s.background, w, 0, Step, h, screen, x + w, y, SRCCOPY);

        WaitForTimer();
        // Without the tick the program is closing and the canvas is gone.
        if (!TimerFired) return;
    }
}

} // namespace

void ShowReward()
{
    const HWND canvas = CanvasWindow;
    UpdateWindow(canvas);
    const HCURSOR previousCursor = SetCursor(LoadCursor(nullptr, IDC_WAIT));
    EnableWindow(MainWindow, FALSE);
    PlayCue(CueReward);

    HDC screen = GetDC(canvas);
    const Sprite sprite = CreateSprite(screen);
    // Without its pictures or contexts the ribbon stays away; the sound alone rewards.
    if (sprite.complete()) Slide(canvas, screen, sprite);
    ReleaseDC(canvas, screen);
    DeleteSprite(sprite);

    EnableWindow(MainWindow, TRUE);
    SetCursor(previousCursor);
    RewardBlocked = 1;
}
