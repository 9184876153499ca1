#include "sound/sound.h"

#include "document/handles.h"
#include "resources/resource.h"

#include <string>

namespace {

// The string id that names the cue's wave file; 0 for none.
int WaveStringOf(std::int16_t cue)
{
    if (cue == CueOutline) return STR_OUTLINE_WAV;
    if (cue == CueNoNumber) return STR_NO_NUMBER_WAV;
    if (cue >= 0 && cue <= 15) return STR_AGAIN_WAV;
    return cue > 0 ? cue : 0;
}

// The file's full path in the folder of the program's executable. Paths on
// this system can be far longer than the old 128 bytes, so the buffer grows.
std::string ProgramFilePath(const char* fileName)
{
    std::string path(256, '\0');
    for (;;) {
        const int length
            = GetModuleFileName(AppInstance, path.data(), static_cast<int>(path.size()));
        if (length < static_cast<int>(path.size()) - 1) {
            path.resize(static_cast<std::size_t>(length));
            break;
        }
        path.resize(path.size() * 2);
    }
    path.erase(path.find_last_of('/') + 1);
    return path + fileName;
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
        played = sndPlaySound(ProgramFilePath(fileName).c_str(), flags) != FALSE;
    }
    if (!played) MessageBeep(MB_ICONHAND);
}
