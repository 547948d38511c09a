/*
 * Stores keyframes sorted by time and interpolates between the two that surround the requested
 * time. The constructor and AddKey both keep the order that the binary search in Evaluate relies
 * on.
 */
#include "engine/tween/curve.hpp"

#include <algorithm>
#include <utility>

namespace qw {
namespace {

bool EarlierKey(const Keyframe& a, const Keyframe& b) {
    return a.time < b.time;
}

}  // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
    std::stable_sort(keys_.begin(), keys_.end(), EarlierKey);
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    // Keys at equal times get slope 0 instead of a division by zero. The outermost tangents can be
    // 0 because Evaluate holds the end values beyond them.
    const float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0.f;
    return AnimationCurve({{t0, v0, 0, slope}, {t1, v1, slope, 0}});
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
    return AnimationCurve({{t0, v0, 0, 0}, {t1, v1, 0, 0}});
}

void AnimationCurve::AddKey(Keyframe key) {
    // upper_bound places the new key after those with the same time, matching the stable sort.
    auto at = std::upper_bound(keys_.begin(), keys_.end(), key, EarlierKey);
    keys_.insert(at, key);
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0;
    if (time <= keys_.front().time) return keys_.front().value;
    if (time >= keys_.back().time) return keys_.back().value;
    // The first key after time; the segment is [next - 1, next].
    auto next = std::upper_bound(keys_.begin(), keys_.end(), Keyframe{time, 0, 0, 0}, EarlierKey);
    // With time strictly between the first and last key, both neighbours exist. Where two keys
    // share that time, the later one becomes k0 and its value is returned.
    const Keyframe& k0 = *(next - 1);
    const Keyframe& k1 = *next;
    return HermiteSegment(k0, k1, time);
}

float HermiteSegment(const Keyframe& k0, const Keyframe& k1, float time) {
    const float span = k1.time - k0.time;
    if (span <= 0) return k0.value;
    const float u = (time - k0.time) / span;
    const float u2 = u * u;
    const float u3 = u2 * u;
    const float h00 = 2 * u3 - 3 * u2 + 1;
    const float h10 = u3 - 2 * u2 + u;
    const float h01 = -2 * u3 + 3 * u2;
    const float h11 = u3 - u2;
    // Tangents are slopes per unit of time while u runs from 0 to 1, hence the factor span. From 0
    // to 4 over span 2 with both slopes 2, u = 0.5 gives 0.5 + 2 - 0.5 = 2.
    return h00 * k0.value + h10 * span * k0.outTangent + h01 * k1.value + h11 * span * k1.inTangent;
}

}  // namespace qw
