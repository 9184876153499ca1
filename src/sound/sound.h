#pragma once

#include "platform/win16.h"

#include <cstdint>

// Spoken cues and the reward for a finished drawing.

// Cues other than colour numbers (0..15, which all say "try again") and string ids.
inline constexpr std::int16_t CueOutline = -2;
inline constexpr std::int16_t CueNoNumber = -1;
inline constexpr std::int16_t CueReward = 3133;
inline constexpr std::int16_t CueWelcome = 3136;
// Played synchronously: PlayCue returns when it has finished.
inline constexpr std::int16_t CueFarewell = 3137;

// Stops what plays, then plays the cue's wave file from the program's folder;
// beeps (MB_ICONHAND) when it cannot be played. Cues below -2 only beep.
void PlayCue(std::int16_t cue);

// The prize ribbon slides across the canvas while "WIN.WAV" plays, with the
// main window disabled; returns when it has left (about 100 ms per 15 pixels of
// the main window's width) and sets RewardBlocked.
void ShowReward();

// Set by the canvas's timer; cleared before each step of the reward.
extern std::int16_t TimerFired;
// The canvas timer that paces the reward.
inline constexpr UINT RewardTimerId = 1;

// Dispatches the messages of every window until TimerFired is set, or until
// the program is told to quit (the quit request is kept for the main loop).
void WaitForTimer();
