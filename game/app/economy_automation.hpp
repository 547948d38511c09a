#pragma once
// The automation of the economy: the lives with their refill clock, what the coin and lives
// counters on screen read, and a command that brings up a screen by name (for screens that
// are reached from screens still to come, and for screenshots).
namespace qw {
class AutomationRegistry;
}

namespace qw::game {

void RegisterEconomyAutomation(AutomationRegistry& registry);

}  // namespace qw::game
