/*
 * Reads and writes three on/off options (beep on wrong, centred hot spot, show where) in one
 * profile section. Each stored string becomes 0 or 1. LoadSettings uses the defaults given here
 * when a key is absent, and SaveSettings writes each option back as "1" or "0".
 */
#include "app/app.h"
#include "canvas/show_where.h"
#include "document/document.h"

#include <cctype>
#include <cstdint>

namespace {

constexpr const char* Section = "Pintora";
constexpr const char* BeepKey = "beep";
constexpr const char* HotSpotKey = "ctr_hspot";
constexpr const char* ShowWhereKey = "show_where";

} // namespace

// Leading blanks and a sign are taken, digits are read until the first
// non-digit, and the value wraps as a 16-bit number does, so "65536" is 0.
int ProfileOption(const char* text)
{
    while (*text == ' ' || *text == '\t')
        ++text;
    bool negative = false;
    // Only a single leading sign is taken, so "--1" reads no digits and gives 0.
    if (*text == '-' || *text == '+') negative = *text++ == '-';
    std::uint16_t value = 0;
    for (; std::isdigit(static_cast<unsigned char>(*text)); ++text)
        value = static_cast<std::uint16_t>(value * 10 + (*text - '0'));
    // Negating in 16 bits keeps a nonzero value nonzero, so "-3" gives 1. Only text whose digits
    // wrap to 0, or text with no digits at all, gives 0.
    if (negative) value = static_cast<std::uint16_t>(-value);
    return value != 0 ? 1 : 0;
}

void LoadSettings()
{
    char text[32];
    GetProfileString(Section, BeepKey, "0", text, sizeof text);
    BeepOnWrong = static_cast<std::int16_t>(ProfileOption(text));
    GetProfileString(Section, HotSpotKey, "0", text, sizeof text);
    CentreHotSpot = static_cast<std::int16_t>(ProfileOption(text));
    // Show Where defaults to on; the other two options default to off.
    GetProfileString(Section, ShowWhereKey, "1", text, sizeof text);
    ShowWhere = static_cast<std::int16_t>(ProfileOption(text));
}

void SaveSettings()
{
    WriteProfileString(Section, BeepKey, BeepOnWrong ? "1" : "0");
    WriteProfileString(Section, HotSpotKey, CentreHotSpot ? "1" : "0");
    WriteProfileString(Section, ShowWhereKey, ShowWhere ? "1" : "0");
}
