/*
 * Turns the scripted world's recorded sounds into (path, flags) pairs that tests can compare, and
 * builds file paths beside the running test executable from /proc/self/exe.
 */
#include "sound_expectations.h"

#include <filesystem>

Played PlayedSounds(const ScriptedWorld& world)
{
    Played played;
    for (const ScriptedWorld::Sound& sound : world.sounds)
        played.emplace_back(sound.path, sound.flags);
    return played;
}

std::string BesideProgram(const std::string& fileName)
{
    return (std::filesystem::read_symlink("/proc/self/exe").parent_path() / fileName).string();
}
