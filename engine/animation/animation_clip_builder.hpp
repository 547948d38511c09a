#pragma once
// Builds an AnimationClip in code:
//
//   auto clip = AnimationClipBuilder("cloud")
//                   .Position("left", {{0, {-900, 0}}, {1, {0, 0}}}, Interpolation::Curve)
//                   .Alpha("", {{0, 0}, {0.2f, 1}})
//                   .Event(1, "OnCloudFullOverlay")
//                   .Event(2, "OnCloudEnd")
//                   .Build();
//
// Keys and events may be given in any order. Curve keys get smooth tangents (use Track
// for tangents of your own). Without Length the clip lasts to its latest key or event.
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animation_clip.hpp"
#include "engine/core/math.hpp"

namespace qw {

class AnimationClipBuilder {
  public:
    struct Key2 {
        float time;
        Vec2 value;
    };
    struct Key1 {
        float time;
        float value;
    };

    explicit AnimationClipBuilder(std::string name);

    AnimationClipBuilder& Length(float seconds);
    AnimationClipBuilder& Loop(bool loop = true);
    AnimationClipBuilder& Position(const std::string& path, const std::vector<Key2>& keys,
                                   Interpolation interpolation = Interpolation::Linear);
    AnimationClipBuilder& Scale(const std::string& path, const std::vector<Key2>& keys,
                                Interpolation interpolation = Interpolation::Linear);
    AnimationClipBuilder& Rotation(const std::string& path, const std::vector<Key1>& keys,
                                   Interpolation interpolation = Interpolation::Linear);
    AnimationClipBuilder& Alpha(const std::string& path, const std::vector<Key1>& keys,
                                Interpolation interpolation = Interpolation::Linear);
    AnimationClipBuilder& Sprite(const std::string& path,
                                 const std::vector<StepKey<AnimationSprite>>& keys);
    AnimationClipBuilder& Active(const std::string& path, const std::vector<StepKey<bool>>& keys);
    // A number track as it is, tangents included.
    AnimationClipBuilder& Track(FloatTrack track);
    AnimationClipBuilder& Event(float time, std::string name);

    std::shared_ptr<const AnimationClip> Build();

  private:
    AnimationClipBuilder& Pair(const std::string& path, AnimProperty xProperty,
                               AnimProperty yProperty, const std::vector<Key2>& keys,
                               Interpolation interpolation);
    AnimationClipBuilder& Numbers(const std::string& path, AnimProperty property,
                                  Interpolation interpolation, std::vector<Keyframe> keys);

    AnimationClip clip_;
    bool lengthSet_ = false;
};

// Sorts keys and events by time (stable) and, when lengthSet is false, sets the length to
// the latest key or event. Shared by the builder and the file loader.
void FinishClip(AnimationClip& clip, bool lengthSet);

}  // namespace qw
