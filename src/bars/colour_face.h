#pragma once

#include "platform/win16.h"

// Draws colour button face faceId (2000 + 3c + kind; kind 1 is pressed) into the item rectangle.
void DrawColourFace(HDC dc, const RECT& item, int faceId);
