#pragma once
// The main scene: the book, the audio manager, the game manager with the level template,
// and the screen registry with every screen, on one portrait canvas.
namespace qw {
class World;
}

namespace qw::game {

void BuildMainScene(World& world);

}  // namespace qw::game
