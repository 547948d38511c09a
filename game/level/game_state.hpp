#pragma once

namespace qw::game {

// Where a level stands. Only Playing advances the clock; only Stop makes the level ignore taps.
enum class GameState { None = 0, Playing = 1, Pause = 2, Stop = 3 };

// The state's name ("None", "Playing", "Pause", "Stop"), for reports and test messages.
constexpr const char* StateName(GameState s) {
    switch (s) {
        case GameState::None:
            return "None";
        case GameState::Playing:
            return "Playing";
        case GameState::Pause:
            return "Pause";
        case GameState::Stop:
            return "Stop";
    }
    return "?";
}

}  // namespace qw::game
