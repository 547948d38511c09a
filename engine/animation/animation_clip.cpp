/*
 * Reads a number track at a given time and works out tangents for curve keys. Both rely on the
 * keys being sorted by time.
 */
#include "engine/animation/animation_clip.hpp"

#include <algorithm>

namespace qw {

float FloatTrack::Sample(float time) const {
    if (keys.empty()) return 0;
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    // Finds the first key strictly after time. The two returns above ensure it has a key before it
    // and is not the end. With keys 10 at 0 s and 20 at 2 s, time 0.5 gives s = 0.25 and a linear
    // value of 12.5.
    const auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                       [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& k1 = *next;
    const Keyframe& k0 = *(next - 1);
    const float span = k1.time - k0.time;
    if (interpolation == Interpolation::Step || span <= 0) return k0.value;
    const float s = (time - k0.time) / span;
    if (interpolation == Interpolation::Linear) return k0.value + (k1.value - k0.value) * s;
    return HermiteSegment(k0, k1, time);
}

void SmoothTangents(std::vector<Keyframe>& keys) {
    for (std::size_t i = 0; i < keys.size(); ++i) {
        float slope = 0;
        // Values 0, 5, 4 at 0, 1, 2 s give the middle key a slope of 4 / 2 = 2.
        if (i > 0 && i + 1 < keys.size()) {
            const float span = keys[i + 1].time - keys[i - 1].time;
            if (span > 0) slope = (keys[i + 1].value - keys[i - 1].value) / span;
        }
        keys[i].inTangent = keys[i].outTangent = slope;
    }
}

}  // namespace qw
