#pragma once
// What the executable runs: a function that registers the scenes (and automation commands) in
// the host's world and returns the build index of the first scene, or a negative number when
// the program cannot run (it has said why in an error line) and must exit.
#include <functional>

namespace qw {

class EngineHost;

using SceneInstaller = std::function<int(EngineHost& host)>;

}  // namespace qw
