#include "game/screens/cloud/cloud_layout.hpp"

#include <string>
#include <vector>

#include "engine/animation/animation_clip_builder.hpp"
#include "engine/animation/animator.hpp"
#include "engine/core/game_object.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/screens/cloud/ui_cloud_panel.hpp"
#include "game/widgets/widgets.hpp"

namespace qw::game {

namespace {

constexpr const char* kClipName = "cloud";
constexpr const char* kFog = "fog";
constexpr Color kFogColour = Color::Rgb(0xf3f5fa, 0);
// How far beside its resting place a cloud waits off screen.
constexpr float kOffScreen = 1750;

struct CloudPlacement {
    const char* name;
    const char* sprite;
    Vec2 spriteSize;  // the sprite's pixel size
    float scale;
    Vec2 rest;    // centre when the screen is covered, from the screen's centre
    float side;   // -1 comes from the left, +1 from the right
    float inEnd;  // in place
    float outStart;
    float outEnd;  // off screen again
};

// Each side covers its own half and well past the middle; the fog fills what their soft
// edges leave.
constexpr CloudPlacement kClouds[] = {
    {"cloudL3", "ui/cloud_3", {760, 460}, 1.9f, {-250, -640}, -1, 0.70f, 1.05f, 1.60f},
    {"cloudR3", "ui/cloud_1", {1100, 640}, 1.4f, {260, -660}, 1, 0.70f, 1.05f, 1.60f},
    {"cloudL2", "ui/cloud_2", {900, 560}, 1.6f, {-300, 0}, -1, 0.65f, 1.00f, 1.55f},
    {"cloudR2", "ui/cloud_3", {760, 460}, 1.9f, {300, 60}, 1, 0.65f, 1.00f, 1.55f},
    {"cloudL1", "ui/cloud_1", {1100, 640}, 1.4f, {-250, 640}, -1, 0.60f, 0.95f, 1.50f},
    {"cloudR1", "ui/cloud_2", {900, 560}, 1.6f, {280, 700}, 1, 0.60f, 0.95f, 1.50f},
};

// A number track that eases in and out of every key (flat tangents).
FloatTrack Eased(std::string path, AnimProperty property,
                 std::vector<AnimationClipBuilder::Key1> keys) {
    FloatTrack track;
    track.path = std::move(path);
    track.property = property;
    track.interpolation = Interpolation::Curve;
    for (const auto& k : keys) track.keys.push_back(Keyframe{k.time, k.value, 0, 0});
    return track;
}

}  // namespace

std::shared_ptr<const AnimationClip> MakeCloudClip() {
    AnimationClipBuilder clip(kClipName);
    clip.Length(kCloudLength);
    clip.Track(Eased(kFog, AnimProperty::Alpha,
                     {{0, 0}, {0.3f, 0}, {kCloudCoverTime, 1}, {0.95f, 1}, {1.25f, 0}}));
    for (const CloudPlacement& c : kClouds) {
        const float away = c.rest.x + c.side * kOffScreen;
        clip.Track(
            Eased(c.name, AnimProperty::PositionX,
                  {{0, away}, {c.inEnd, c.rest.x}, {c.outStart, c.rest.x}, {c.outEnd, away}}));
    }
    clip.Event(kCloudFullOverlayTime, "OnCloudFullOverlay");
    clip.Event(kCloudLength, "OnCloudEnd");
    return clip.Build();
}

UICloudPanel* BuildCloudScreen(GameObject& parent) {
    GameObject* root = Filling(parent, "UICloudPanel", false);

    GameObject* fog = WindowFilling(*root, kFog);
    auto* fogImage = fog->AddComponent<Image>();
    fogImage->color = kFogColour;

    for (const CloudPlacement& c : kClouds) {
        GameObject* cloud = PlacedBox(*root, c.name, {0.5f, 0.5f}, c.rest, c.spriteSize * c.scale);
        // Clouds of the right side face the other way.
        if (c.side > 0) cloud->transform().SetLocalScale({-1, 1, 1});
        AddImage(*cloud, c.sprite)->raycastTarget = false;
    }

    auto* animator = root->AddComponent<Animator>();
    animator->AddClip(MakeCloudClip());
    animator->SetEnabled(false);

    auto* panel = root->AddComponent<UICloudPanel>();
    panel->ani = animator;
    panel->clipCloud = Sound(*root, "sound/cloud");
    return panel;
}

}  // namespace qw::game
