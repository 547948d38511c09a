/*
 * Walks from the object up to its root, stopping at the first enabled group that forbids
 * interaction.
 */
#include "engine/ui/canvas_group.hpp"

#include "engine/core/game_object.hpp"

namespace qw {

bool GroupsAllowInteraction(const GameObject& obj) {
    for (const GameObject* o = &obj; o; o = o->parent()) {
        for (CanvasGroup* g : o->GetComponents<CanvasGroup>())
            if (g->enabled() && !g->interactable) return false;
    }
    return true;
}

}  // namespace qw
