#pragma once
// The cloud transition's layout: six big clouds that sweep in from both sides over a pale
// fog until together they cover the whole 1080 x 1920 screen, then part again. The fog takes
// every tap while the screen is up, so nothing behind it reacts during a transition.
#include <memory>

namespace qw {
class AnimationClip;
class GameObject;
}  // namespace qw

namespace qw::game {

class UICloudPanel;

// Moments of the cloud animation, in seconds from its start.
inline constexpr float kCloudCoverTime = 0.7f;         // every cloud in place, fog opaque
inline constexpr float kCloudFullOverlayTime = 0.75f;  // "OnCloudFullOverlay"
inline constexpr float kCloudLength = 1.6f;            // "OnCloudEnd": every cloud gone

// The cloud animation, for the objects BuildCloudScreen makes.
std::shared_ptr<const AnimationClip> MakeCloudClip();

// The cloud screen as the last child of parent, hidden.
UICloudPanel* BuildCloudScreen(GameObject& parent);

}  // namespace qw::game
