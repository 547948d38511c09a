#pragma once
// The hint: a light travels from the hint button to a difference and turns into a magnifier
// lying on it. Destroying the hint also destroys its magnifier, wherever it has been moved.
#include <functional>

#include "engine/audio/audio_clip.hpp"
#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/core/object.hpp"

namespace qw {
class Image;
}

namespace qw::game {

class HintAni : public Component {
  public:
    static constexpr float kTravelSeconds = 1.0f;

    Handle<GameObject> magnifiler;     // ends on the difference; may leave the hint's own tree
    Image* imageLight = nullptr;       // the travelling light
    Image* imageLightStart = nullptr;  // marks where the light starts (at the hint button)
    AudioClipPtr clipHint;

    // Plays the hint towards world position hintPos; onComplete once the magnifier is shown.
    void Play(Vec3 hintPos, std::function<void()> onComplete);

  protected:
    void OnDestroy() override;
};

}  // namespace qw::game
