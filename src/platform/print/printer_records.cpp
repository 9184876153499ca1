/*
 * Converts between PrinterSettings and the DEVNAMES and DEVMODE global blocks. A print queue is
 * written as driver QueueDriver, device the queue's name and output QueueDriver. A PDF file is
 * written as driver FileDriver, device FileDeviceName and output the file's path.
 * SettingsFromNames reverses this, taking the name from output for a file and from device for a
 * queue. DEVMODE carries orientation, paper size, copies, colour and duplex. Reading the blocks
 * back checks sizes and offsets, so a short or malformed block gives empty names or default
 * choices rather than reads past its end.
 */
#include "platform/print/printer_records.h"

#include <cstring>
#include <string>

namespace {

std::string deviceOf(const PrinterSettings& printer)
{
    return printer.toFile ? FileDeviceName : printer.name;
}

std::string outputOf(const PrinterSettings& printer)
{
    return printer.toFile ? printer.name : QueueDriver;
}

// A name inside a DEVNAMES block, safe against offsets past its end.
std::string nameAt(const char* block, DWORD size, WORD offset)
{
    // An offset at or past the end gives an empty name. strnlen stops at the block's end when no
    // NUL follows, so an unterminated name is cut there.
    if (offset >= size) return {};
    return std::string(block + offset, strnlen(block + offset, size - offset));
}

} // namespace

HGLOBAL NewDevNames(const PrinterSettings& printer)
{
    const std::string names[3]
        = {printer.toFile ? FileDriver : QueueDriver, deviceOf(printer), outputOf(printer)};
    std::size_t size = sizeof(DEVNAMES);
    for (const std::string& name : names)
        size += name.size() + 1;
    // The offsets are WORDs, so a block larger than 0xFFFF bytes could not be addressed; a very
    // long file path fails here.
    if (size > 0xFFFF) return nullptr;
    HGLOBAL block = GlobalAlloc(GHND, static_cast<DWORD>(size));
    auto* bytes = static_cast<char*>(GlobalLock(block));
    if (!bytes) return nullptr;
    DEVNAMES header;
    WORD* offsets[3] = {&header.wDriverOffset, &header.wDeviceOffset, &header.wOutputOffset};
    // The names follow the header back to back, each with its NUL, and each offset records where
    // its name starts.
    std::size_t at = sizeof(DEVNAMES);
    for (int i = 0; i < 3; ++i) {
        *offsets[i] = static_cast<WORD>(at);
        std::memcpy(bytes + at, names[i].c_str(), names[i].size() + 1);
        at += names[i].size() + 1;
    }
    header.wDefault = printer.isDefault ? DN_DEFAULTPRN : 0;
    // The header is filled in a local and copied to the block's start once every offset is known.
    std::memcpy(bytes, &header, sizeof header);
    GlobalUnlock(block);
    return block;
}

HGLOBAL NewDevMode(const PrinterSettings& printer)
{
    HGLOBAL block = GlobalAlloc(GHND, sizeof(DEVMODE));
    auto* mode = static_cast<DEVMODE*>(GlobalLock(block));
    if (!mode) return nullptr;
    *mode = DEVMODE {};
    const std::string device = deviceOf(printer);
    // At most one byte less than the field is copied, so the zero left by the reset above always
    // ends the name.
    std::memcpy(
        mode->dmDeviceName, device.data(), std::min(device.size(), sizeof mode->dmDeviceName - 1));
    // Only the five settings written here are flagged; dmPrintQuality stays zero and unflagged.
    mode->dmFields = DM_ORIENTATION | DM_PAPERSIZE | DM_COPIES | DM_COLOR | DM_DUPLEX;
    mode->dmOrientation = static_cast<std::int16_t>(printer.orientation);
    mode->dmPaperSize = static_cast<std::int16_t>(printer.paperSize);
    mode->dmCopies = static_cast<std::int16_t>(printer.copies);
    mode->dmColor = static_cast<std::int16_t>(printer.colour);
    mode->dmDuplex = static_cast<std::int16_t>(printer.duplex);
    GlobalUnlock(block);
    return block;
}

PrinterSettings SettingsFromNames(const std::string& driver, const std::string& device,
    const std::string& output, const DEVMODE* mode)
{
    PrinterSettings printer;
    printer.toFile = driver == FileDriver;
    // For a file the output holds the path and for a queue the device holds the name; the other
    // name is ignored.
    printer.name = printer.toFile ? output : device;
    if (mode) {
        printer.orientation = mode->dmOrientation;
        printer.paperSize = mode->dmPaperSize;
        // A copy count of zero or less becomes 1, so a DEVMODE with dmCopies 0 asks for one copy.
        printer.copies = mode->dmCopies > 0 ? mode->dmCopies : 1;
        printer.colour = mode->dmColor;
        printer.duplex = mode->dmDuplex;
    }
    return printer;
}

// Each block is locked only while it is read. A DEVNAMES shorter than its header gives nothing. A
// DEVMODE smaller than a full record is ignored, leaving the settings' own defaults.
std::optional<PrinterSettings> SettingsFromBlocks(HGLOBAL devNames, HGLOBAL devMode)
{
    const auto* names = static_cast<const char*>(GlobalLock(devNames));
    if (!names) return std::nullopt;
    const DWORD size = GlobalSize(devNames);
    std::optional<PrinterSettings> printer;
    if (size >= sizeof(DEVNAMES)) {
        DEVNAMES header;
        std::memcpy(&header, names, sizeof header);
        const auto* mode = GlobalSize(devMode) >= sizeof(DEVMODE)
            ? static_cast<const DEVMODE*>(GlobalLock(devMode))
            : nullptr;
        printer = SettingsFromNames(nameAt(names, size, header.wDriverOffset),
            nameAt(names, size, header.wDeviceOffset), nameAt(names, size, header.wOutputOffset),
            mode);
        printer->isDefault = header.wDefault == DN_DEFAULTPRN;
        if (mode) GlobalUnlock(devMode);
    }
    GlobalUnlock(devNames);
    return printer;
}
