/*
 * Steps a world by hand and checks what UI tweens and animation bindings leave on the components.
 * One test runs three one-second tweens on an image and a group, reads them half way and destroys
 * their object while they are unfinished. The other sends alpha and a sprite through the installed
 * bindings to an object with a group and one without.
 */
#include "engine/ui/ui_tweens.hpp"

#include <gtest/gtest.h>

#include "engine/animation/animation_bindings.hpp"
#include "engine/core/world.hpp"
#include "engine/tween/tween_system.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/ui_animation_bindings.hpp"

namespace qw {
namespace {

TEST(UiTweens, FadesAndFillsFollowTheDefaultEaseAndDieWithTheirComponent) {
    World world;
    GameObject* obj = world.CreateObject("img");
    auto* image = obj->AddComponent<Image>();
    auto* group = obj->AddComponent<CanvasGroup>();
    image->fillAmount = 0;
    DOFade(*image, 0.f, 1.f);
    DOFillAmount(*image, 1.f, 1.f);
    DOFade(*group, 0.5f, 1.f);
    for (int i = 0; i < 5; ++i) world.Step(0.1f);
    // out-quad at t = 0.5 is 0.75 of the way
    EXPECT_NEAR(image->color.a, 0.25f, 1e-4);
    EXPECT_NEAR(image->fillAmount, 0.75f, 1e-4);
    // The group fades from 1 to 0.5, so three quarters of the way is 1 - 0.375 = 0.625.
    EXPECT_NEAR(group->alpha, 1.f - 0.5f * 0.75f, 1e-4);
    EXPECT_EQ(Tweens::CountFor(image), 2u);
    // The id is read while the image lives, because the count after the destroy must not go
    // through the dead pointer.
    const ObjectId imageId = image->id();
    world.Destroy(obj);
    world.Step(0.1f);
    world.Step(0.1f);  // no tween may touch the freed components
    EXPECT_EQ(TweenSystem::Of(world).CountFor(imageId), 0u);
}

TEST(UiTweens, AnimationAlphaGoesToTheGroupFirstThenTheGraphic) {
    World world;
    InstallUiAnimationBindings(nullptr);
    GameObject* a = world.CreateObject("a");
    auto* imageA = a->AddComponent<Image>();
    auto* groupA = a->AddComponent<CanvasGroup>();
    GameObject* b = world.CreateObject("b");
    auto* imageB = b->AddComponent<Image>();
    EXPECT_TRUE(AnimationBindings::ApplyAlpha(*a, 0.3f));
    EXPECT_TRUE(AnimationBindings::ApplyAlpha(*b, 0.6f));
    EXPECT_FLOAT_EQ(groupA->alpha, 0.3f);
    EXPECT_FLOAT_EQ(imageA->color.a, 1.f);
    EXPECT_FLOAT_EQ(imageB->color.a, 0.6f);
    AnimationSprite key;
    key.sprite = std::make_shared<Sprite>();
    EXPECT_TRUE(AnimationBindings::ApplySprite(*b, key));
    EXPECT_EQ(imageB->sprite, key.sprite);
}

}  // namespace
}  // namespace qw
