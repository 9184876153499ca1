#pragma once

#include "platform/win16.h"

// Draws a colour button face (ColourButtonId(c) + FaceUp or FacePressed) into the item rectangle.
void DrawColourFace(HDC dc, const RECT& item, int faceId);
