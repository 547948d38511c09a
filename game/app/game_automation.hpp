#pragma once
// The game's commands and state fields for the headless automation script: tap a
// difference or a point of a picture through its real screen position, play a whole level
// through, and read the level, the screens, the wallet and the settings.
namespace qw {
class AutomationRegistry;
}

namespace qw::game {

void RegisterGameAutomation(AutomationRegistry& registry);

}  // namespace qw::game
