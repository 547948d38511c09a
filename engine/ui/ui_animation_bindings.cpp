/*
 * Registers the two callbacks through which animations write alpha and sprites to UI components;
 * objects without a matching component are left alone.
 */
#include "engine/ui/ui_animation_bindings.hpp"

#include "engine/animation/animation_bindings.hpp"
#include "engine/assets/resources.hpp"
#include "engine/core/game_object.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/image.hpp"

namespace qw {

// The sprite callback keeps the raw pointer, so resources must outlive its use. With null, a key
// that has only a path clears the sprite.
void InstallUiAnimationBindings(Resources* resources) {
    AnimationBindings::SetAlpha([](GameObject& obj, float alpha) {
        if (auto* group = obj.GetComponent<CanvasGroup>()) {
            group->alpha = alpha;
        } else if (auto* graphic = obj.GetComponent<Graphic>()) {
            graphic->color.a = alpha;
        }
    });
    AnimationBindings::SetSprite([resources](GameObject& obj, const AnimationSprite& key) {
        auto* image = obj.GetComponent<Image>();
        if (!image) return;
        // A sprite in the key wins over its path.
        if (key.sprite) {
            image->sprite = key.sprite;
        } else if (resources && !key.path.empty()) {
            image->sprite = resources->LoadSprite(key.path);
        } else {
            image->sprite = nullptr;
        }
    });
}

}  // namespace qw
