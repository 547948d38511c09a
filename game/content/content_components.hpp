#pragma once
// The component types a level's content template may hold, for the resources' factory.
namespace qw {
class ComponentFactory;
}

namespace qw::game {

// Registers "DifPoint" (text, enName, spriteClue; kind is for the tools and ignored) and
// "LevelInfo" (conclusion). Registering again replaces the same builders.
void RegisterContentComponents(ComponentFactory& factory);

}  // namespace qw::game
