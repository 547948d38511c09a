#pragma once
// The automation of the win screen and the rating prompt: what the rating bookkeeping has
// stored, the stars chosen on the rate-us screen and how far the win sequence has run.
namespace qw {
class AutomationRegistry;
}

namespace qw::game {

void RegisterRatingAutomation(AutomationRegistry& registry);

}  // namespace qw::game
