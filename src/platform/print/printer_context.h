#pragma once

// What a printer device context holds beyond an ordinary one.

#include "graphics/image.h"
#include "platform/outside.h"
#include "platform/printing.h"

#include <memory>

struct PrinterContext {
    std::unique_ptr<PrinterDevice> device;
    ABORTPROC abortProc = nullptr;
    bool jobStarted = false;
    // The page being drawn, white at the start of each page; exists while a job runs.
    gfx::Image page;
};
