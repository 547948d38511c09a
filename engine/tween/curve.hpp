#pragma once
// AnimationCurve: a value over time given by keyframes, cubic Hermite between keys and held
// at the first and last key's values outside them. Used as a custom ease (time and value
// both in [0, 1]) and to shape relative moves.
#include <vector>

namespace qw {

struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;   // slope arriving at the key
    float outTangent = 0;  // slope leaving the key
};

// The cubic Hermite value between two keys at a time within [k0.time, k1.time].
float HermiteSegment(const Keyframe& k0, const Keyframe& k1, float time);

class AnimationCurve {
  public:
    AnimationCurve() = default;
    // Keys in any order; they are kept sorted by time (keys with equal times keep their order).
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // A straight line from (t0, v0) to (t1, v1).
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    // From (t0, v0) to (t1, v1) with flat tangents at both ends (smooth start and stop).
    static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);

    void AddKey(Keyframe key);
    const std::vector<Keyframe>& keys() const { return keys_; }
    bool empty() const { return keys_.empty(); }

    // 0 without keys; the first or last key's value before or after the keys.
    float Evaluate(float time) const;

  private:
    std::vector<Keyframe> keys_;
};

}  // namespace qw
