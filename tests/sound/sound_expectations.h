#pragma once

#include "platform/scripted_world.h"

#include <string>
#include <utility>
#include <vector>

// What the program asked to play, in order: (path, flags); ("", 0) is a stop.
using Played = std::vector<std::pair<std::string, UINT>>;
Played PlayedSounds(const ScriptedWorld& world);

// The full path the program should use for one of its wave files: beside the
// running executable.
std::string BesideProgram(const std::string& fileName);

inline const std::pair<std::string, UINT> StopSound {"", 0};
inline constexpr UINT PlayAsync = SND_ASYNC | SND_NODEFAULT;
