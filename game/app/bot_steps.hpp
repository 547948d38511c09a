#pragma once
// Steps the game's bots share: the live level, running frames until something holds, and
// starting a level from the game manager the way the bots do (past the clouds, any comic
// skipped).
#include <string>

#include "engine/automation/automation_context.hpp"
#include "engine/core/world.hpp"

namespace qw::game {

class Level;

// The level being played, or nullptr.
Level* LiveLevel();

// Runs frames until done() holds, at most `limit` seconds of game time; false when it did not.
template <class Done>
bool RunUntil(AutomationContext& ctx, double limit, Done done) {
    const double end = ctx.world().time().time + limit;
    while (!done()) {
        if (ctx.world().time().time >= end) return false;
        ctx.RunFrames(1);
    }
    return true;
}

// True once no cloud transition runs and no comic plays; a comic that has come into view is
// skipped, as a player in a hurry would.
bool StartSequenceDone();

// True once no full-screen house ad is up; one that can be closed is closed, as a player in a
// hurry would (the interstitial after a win).
bool NoAdOnScreen(const World& world);

// Starts chapter, level from the game manager once the game has settled (no ad on screen, no
// clouds or comic) and runs until it is being played (a level the game is playing from its
// beginning already is left as it is). An error naming the level when it does not start;
// empty when it does.
std::string StartLevelAndWait(AutomationContext& ctx, int chapter, int level);

// "chapter 2 level 7".
std::string LevelName(int chapter, int level);

}  // namespace qw::game
