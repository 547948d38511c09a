#pragma once
// The game's entry into the executable. The game library defines it: it registers the game's
// scenes and automation commands in world and returns the build index of the first scene.
namespace qw {
class World;
namespace game {
int InstallGame(World& world);
}  // namespace game
}  // namespace qw
