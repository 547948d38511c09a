#pragma once
// Animator: plays AnimationClips on its object and the object's descendants.
//
// Each time the animator becomes active and enabled it plays its default clip from the
// start; when it is disabled or its object hidden it stops, leaving the pose where it was.
// The world's AnimationSystem advances every playing animator once per frame: the pose is
// applied at the new time, then the events passed since the last frame are sent, in time
// order, to the AnimationEventReceiver components on the animator's object. Each event is
// sent once per pass, also when one long frame jumps over it, and once per loop in looping
// clips; an event at the clip's start is sent on the first frame of playback. A receiver
// may stop, disable, hide or destroy the animator or its object: the events still due
// after that are dropped.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animation_clip.hpp"
#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"

namespace qw {

class Animator : public Component {
  public:
    float speed = 1;  // playback rate; negative counts as 0

    // Adds a clip (replacing one of the same name); the first clip added is the default.
    void AddClip(std::shared_ptr<const AnimationClip> clip);
    void SetDefaultClip(std::string_view name);
    const AnimationClip* FindClip(std::string_view name) const;
    const std::string& defaultClip() const { return defaultClip_; }

    // Plays a clip from normalizedTime (0 = its start) and applies that pose at once. An
    // unknown name is reported and changes nothing.
    void Play(std::string_view name, float normalizedTime = 0);
    // Ends playback; the pose stays as it is.
    void Stop();
    bool isPlaying() const { return playing_; }
    const AnimationClip* currentClip() const { return current_.get(); }

    float time() const { return time_; }
    // Where playback stands in the clip, 0 at the start and 1 at its end.
    float normalizedTime() const;
    // Jumps within the current clip and applies that pose; events jumped over are not sent.
    void SetNormalizedTime(float normalized);

    // Moves playback on by dt seconds (times speed): the pose, then the events passed.
    // Called by the AnimationSystem each frame.
    void Advance(float dt);

  protected:
    void OnShow() override;
    void OnHide() override;

  private:
    void Start(std::shared_ptr<const AnimationClip> clip, float normalizedTime);
    void BindTargets();
    GameObject* Target(std::size_t binding);
    // Applies the pose at time_; false when applying it ended this playback.
    bool ApplyPose();
    void SendEvents(const std::vector<std::string>& names);

    std::vector<std::shared_ptr<const AnimationClip>> clips_;
    std::string defaultClip_;
    std::shared_ptr<const AnimationClip> current_;
    float time_ = 0;
    bool playing_ = false;
    bool sentStart_ = false;                   // events at the start time have had their chance
    std::uint64_t playback_ = 0;               // changes with every Play and Stop
    std::vector<Handle<GameObject>> targets_;  // float, then sprite, then active tracks
    std::vector<int> appliedStepKeys_;         // per sprite and active track; -1 none yet
    std::vector<std::string> reportedPaths_;
};

// Advances the animators that are playing, once per frame, after tweens.
class AnimationSystem final : public System {
  public:
    explicit AnimationSystem(World&) {}
    void Tick(float dt) override;

    void Add(Animator* animator);
    void Remove(Animator* animator);

  private:
    std::vector<Handle<Animator>> animators_;
};

}  // namespace qw
