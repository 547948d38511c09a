#pragma once
// What the automation dump shows of the first-level tutorial and of the in-level screen's
// extra-time offer: the dump fields "tutorial" and "adTimeAni".
namespace qw {
class AutomationRegistry;
}

namespace qw::game {

void RegisterTutorialAutomation(AutomationRegistry& registry);

}  // namespace qw::game
