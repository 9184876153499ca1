#pragma once

#include "platform/resources.h"

// The registered menu table of that name (any case), or null.
const MenuTemplate* FindMenuResource(const char* name, int* count);
// The registered accelerator entries of that name (any case), or null.
const ACCEL* FindAcceleratorResource(const char* name, int* count);
