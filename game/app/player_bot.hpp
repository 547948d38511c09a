#pragma once
// The sample player: a bot that plays the whole book the way a person might, for a sample
// analytics record (tools/playstats). Its automation command:
//
//   play-book-as-player MODEL SEED [LEVELS]
//
// LEVELS, when given, ends the play after the book's first LEVELS levels.
// MODEL is the search-time model `playstats --search-model` writes: the mean seconds a player
// needs to spot each difference. For each level the bot draws a time for every difference
// (the mean times a log-normal factor of spread 0.6, from a generator seeded with SEED, so
// the same seed plays the same way) and finds them one after another, the quickest first,
// tapping each on picture A or B. A difference it has found in an earlier attempt is found in
// a third of the time. When the next find would take longer than 25 s and the level offers a
// hint, it waits 25 s, asks for one and taps the hinted difference 3 s later. A level whose
// clock runs out is tried again, three attempts in all, and then left for the next.
#include <string>
#include <vector>

namespace qw {
class AutomationContext;
class AutomationRegistry;
}  // namespace qw

namespace qw::game {

void RegisterPlayerBot(AutomationRegistry& registry);

// The command itself: an error text, empty when the book (or its first LEVELS) was played
// through.
std::string PlayBookAsPlayer(const std::vector<std::string>& args, AutomationContext& ctx);

}  // namespace qw::game
