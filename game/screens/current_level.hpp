#pragma once
// The level being played, as the game manager handed it to the in-level screen: what the
// screens over a level (pause, quit, the lists) act on. nullptr between levels.
namespace qw::game {

class Level;

Level* CurrentLevel();

}  // namespace qw::game
