#pragma once
// The automation of the screens around a level: the progress record set from a script, and
// the level and chapter lists as dump fields.
namespace qw {
class AutomationRegistry;
}

namespace qw::game {

void RegisterNavigationAutomation(AutomationRegistry& registry);

}  // namespace qw::game
