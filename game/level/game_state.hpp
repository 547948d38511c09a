#pragma once

namespace qw::game {

// Where a level stands. Only Playing advances the clock; only Stop makes the level ignore taps.
enum class GameState { None = 0, Playing = 1, Pause = 2, Stop = 3 };

}  // namespace qw::game
