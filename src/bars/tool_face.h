#pragma once

#include "platform/win16.h"

// The picture faces of the tool buttons: bitmap resources, each a complete button.

// The face a tool button shows for its id before the pressed, disabled and option rules:
// in create mode button 0 is the pencil switch.
int ToolFaceBase(int buttonId);
// Whether the option a tool face stands for is on, which shows the face pressed.
bool ToolOptionOn(int faceId);
// Copies face bitmap faceId to the item rectangle; a missing face draws nothing.
// The bitmap is loaded for every drawing and freed at once.
void DrawToolFace(HDC dc, const RECT& item, int faceId);
