/*
 * Both Show overloads wrap their callbacks and hand them to Begin, which stores them, enables the
 * animator and shows the panel. From there the clip is in charge: its two events come back through
 * OnAnimationEvent, the first running onFullOverlay behind the closed clouds, the second hiding
 * the panel and running onEnd.
 */
#include "game/screens/cloud/ui_cloud_panel.hpp"

#include <utility>

#include "engine/animation/animator.hpp"
#include "game/effects/audio_manager.hpp"

namespace qw::game {

namespace {

void PlayCloudSound(const AudioClipPtr& clip) {
    if (AudioManager::ins) AudioManager::ins->PlaySound(clip);
}

}  // namespace

void UICloudPanel::Show(std::function<void()> fullOverlay, std::function<void()> end) {
    Begin(WeakCallback<>(std::move(fullOverlay)), WeakCallback<>(std::move(end)));
}

void UICloudPanel::Show(const Object* owner, std::function<void()> fullOverlay,
                        std::function<void()> end) {
    Begin(WeakCallback<>(owner, std::move(fullOverlay)), WeakCallback<>(owner, std::move(end)));
}

void UICloudPanel::Begin(WeakCallback<> fullOverlay, WeakCallback<> end) {
    onFullOverlay = std::move(fullOverlay);
    onEnd = std::move(end);
    // Read before the animator is enabled; afterwards a transition under way could not be told
    // from a fresh one.
    const bool running = ani && ani->isActiveAndEnabled();
    if (ani) ani->SetEnabled(true);
    BasePanel::Show();  // the animator starts its clip from the beginning as it is shown
    // Already under way: start over, so that the new callbacks get their moments.
    if (running) ani->Play(ani->defaultClip());
    PlayCloudSound(clipCloud);
}

void UICloudPanel::OnAnimationEvent(std::string_view name) {
    if (name == "OnCloudFullOverlay") {
        OnCloudFullOverlay();
    } else if (name == "OnCloudEnd") {
        OnCloudEnd();
    }
}

void UICloudPanel::OnCloudFullOverlay() {
    onFullOverlay();
    PlayCloudSound(clipCloud);
}

void UICloudPanel::OnCloudEnd() {
    if (ani) ani->SetEnabled(false);
    Hide();
    // Runs last, so that a transition started by the callback is not hidden again by the lines
    // above.
    onEnd();
}

}  // namespace qw::game
