#pragma once
// AnimationClip: keyframe tracks for an object and its descendants, plus named events.
//
// A track animates one property of the object at a child path ("" is the animated object
// itself, "hand/finger" a descendant). Number properties (position, scale, rotation, alpha)
// interpolate between their keys by step, straight line or a Hermite curve; sprite and
// active tracks are step keys. Before its first key a track holds the first value, after
// its last key the last value. Events are (time, name) pairs sent to the animated object's
// components as playback passes them.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/texture.hpp"
#include "engine/tween/curve.hpp"  // Keyframe: tangents are used by Curve tracks only

namespace qw {

class Resources;

enum class AnimProperty { PositionX, PositionY, ScaleX, ScaleY, Rotation, Alpha };
enum class Interpolation { Step, Linear, Curve };

struct FloatTrack {
    std::string path;
    AnimProperty property = AnimProperty::PositionX;
    Interpolation interpolation = Interpolation::Linear;
    std::vector<Keyframe> keys;  // by time

    float Sample(float time) const;
};

// A sprite key's picture: the sprite itself (clips built in code) or its resource path
// (clips read from files), for the UI layer to show.
struct AnimationSprite {
    SpritePtr sprite;
    std::string path;
};

template <class V>
struct StepKey {
    float time = 0;
    V value{};
};

template <class V>
struct StepTrack {
    std::string path;
    std::vector<StepKey<V>> keys;  // by time

    // The key in force at time: the last one at or before it (the first key before that).
    int KeyAt(float time) const {
        int k = 0;
        for (int i = 1; i < static_cast<int>(keys.size()); ++i)
            if (keys[static_cast<std::size_t>(i)].time <= time) k = i;
        return k;
    }
};

using SpriteTrack = StepTrack<AnimationSprite>;
using ActiveTrack = StepTrack<bool>;

struct AnimationEvent {
    float time = 0;
    std::string name;
};

class AnimationClip {
  public:
    std::string name;
    float length = 0;  // seconds
    bool loop = false;
    std::vector<FloatTrack> floatTracks;
    std::vector<SpriteTrack> spriteTracks;
    std::vector<ActiveTrack> activeTracks;
    std::vector<AnimationEvent> events;  // by time; equal times keep their written order

    // The clip at a resource path, from "<path>.anim.json" (docs/animation-format.md);
    // nullptr with an error naming the file and field when it is missing or bad.
    static std::shared_ptr<const AnimationClip> Load(const Resources& resources,
                                                     std::string_view path);
    // The same from JSON text; source names it in messages, defaultName names the clip
    // when the text gives no name.
    static std::shared_ptr<const AnimationClip> Parse(std::string_view json,
                                                      const std::string& source,
                                                      const std::string& defaultName);
};

// Gives Curve keys without tangents of their own smooth ones: the slope through the
// neighbouring keys inside the track, flat at its two ends.
void SmoothTangents(std::vector<Keyframe>& keys);

}  // namespace qw
