#pragma once
// The headless mode of the executable: no window and no audio device (SDL's dummy drivers
// unless SDL_VIDEODRIVER / SDL_AUDIODRIVER are set), the software renderer at --size, a fixed
// frame time of 1 / --fps, the fake wall clock, and the script of --script run to its end.
//
// Exit status: 0 when the script ran to its end (or quit), 1 when it could not be read or
// checked, or a command failed (the message, "file:line: ...", goes to stderr).
#include "platform/host/command_line.hpp"
#include "platform/host/scene_installer.hpp"

namespace qw {

int RunHeadless(const CommandLine& options, const SceneInstaller& install);

}  // namespace qw
