#include "sound/sound.h"

#include "document/handles.h"
#include "resources/resource.h"

namespace {

// The string id that names the cue's wave file; 0 for none.
int WaveStringOf(std::int16_t cue)
{
    if (cue == CueOutline) return STR_OUTLINE_WAV;
    if (cue == CueNoNumber) return STR_NO_NUMBER_WAV;
    if (cue >= 0 && cue <= 15) return STR_AGAIN_WAV;
    return cue > 0 ? cue : 0;
}

} // namespace

void PlayCue(std::int16_t cue)
{
    sndPlaySound(nullptr, 0);
    bool played = false;
    if (const int id = WaveStringOf(cue); id > 0) {
        char fileName[20];
        LoadString(AppInstance, static_cast<UINT>(id), fileName, sizeof fileName);
        // Only the farewell holds the program until it has been heard.
        const UINT flags = id == CueFarewell ? SND_NODEFAULT : SND_ASYNC | SND_NODEFAULT;
        played = sndPlaySound(HelpFilePath(fileName, AppInstance).c_str(), flags) != FALSE;
    }
    if (!played) MessageBeep(MB_ICONHAND);
}
