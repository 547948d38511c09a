#pragma once
// The boot scene: the title card shown while the game starts.
namespace qw {
class World;
}

namespace qw::game {

void BuildBootScene(World& world);

}  // namespace qw::game
