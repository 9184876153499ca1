/*
 * Pairs each spoken-cue string id with its wave file name and registers the table with the
 * platform.
 */
#include "platform/resources.h"
#include "resources/resource.h"
#include "resources/tables.h"

#include <iterator>

namespace {

constexpr StringResource Strings[] = {
    {STR_AGAIN_WAV, "AGAIN.WAV"},
    {STR_WIN_WAV, "WIN.WAV"},
    {STR_NO_NUMBER_WAV, "NZ.WAV"},
    {STR_OUTLINE_WAV, "OB.WAV"},
    {STR_WELCOME_WAV, "WELCOME.WAV"},
    {STR_BYE_WAV, "BYE.WAV"},
};

} // namespace

void RegisterStringTable()
{
    RegisterStringResources(Strings, static_cast<int>(std::size(Strings)));
}
