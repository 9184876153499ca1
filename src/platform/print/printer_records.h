#pragma once

// DEVNAMES and DEVMODE blocks to and from the settings the outside world understands.

#include "platform/outside.h"
#include "platform/printing.h"

#include <optional>
#include <string>

HGLOBAL NewDevNames(const PrinterSettings& printer);
HGLOBAL NewDevMode(const PrinterSettings& printer);
// Settings from the driver, device and output names, with a device mode's choices when given.
PrinterSettings SettingsFromNames(const std::string& driver, const std::string& device,
    const std::string& output, const DEVMODE* mode);
// The settings the two blocks describe; nothing without DEVNAMES.
std::optional<PrinterSettings> SettingsFromBlocks(HGLOBAL devNames, HGLOBAL devMode);
