#pragma once
// What the executable runs: a function that registers the scenes (and automation commands) in
// the host's world and returns the build index of the first scene.
#include <functional>

namespace qw {

class EngineHost;

using SceneInstaller = std::function<int(EngineHost& host)>;

}  // namespace qw
