/*
 * Adds two fields to the automation dump, each backed by a callback that returns its value as JSON
 * text. The callbacks look their panel up when they are called and keep no state, so a dump taken
 * while a panel does not exist still gets a value.
 */
#include "game/app/rating_automation.hpp"

#include <string>

#include "engine/automation/automation_registry.hpp"
#include "game/player/rate_game.hpp"
#include "game/screens/complete_level/ui_complete_level_panel.hpp"
#include "game/screens/rate_us/ui_rate_us_panel.hpp"
#include "game/screens/ui_manager.hpp"

namespace qw::game {

void RegisterRatingAutomation(AutomationRegistry& registry) {
    registry.AddDumpField("rating", [] {
        const UIRateUsPanel* panel = UIManager::Get<UIRateUsPanel>();
        return "{\"wins\":" + std::to_string(RateGame::RateGameCustomEventNum()) +
               ",\"prompts\":" + std::to_string(RateGame::RateGameShowCount()) +
               ",\"submitted\":" + (RateGame::IsRateGameComplte() ? "true" : "false") +
               ",\"stars\":" + std::to_string(panel ? panel->selection() : 0) + "}";
    });
    // A missing panel gives false, and so does a finished sequence on a panel that is not shown.
    registry.AddDumpField("winSequenceDone", [] {
        const UICompleteLevelPanel* panel = UIManager::Get<UICompleteLevelPanel>();
        return std::string(panel && panel->IsShown() && panel->IsSequenceDone() ? "true" : "false");
    });
}

}  // namespace qw::game
