/*
 * Evaluates a keyframed float curve, holding the end values outside its range, and fills in the
 * tangents that the cubic branch of the sampler reads. Both need the keys in ascending time order.
 */
#include "engine/media/animation_clip.hpp"

#include <algorithm>

namespace qw {

float FloatTrack::Sample(float time) const {
    if (keys.empty()) return 0;
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    const auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                       [](float t, const Keyframe& k) { return t < k.time; });
    // Time lies strictly between the first and last key here, so next is neither begin nor end and
    // both neighbours exist.
    const Keyframe& k1 = *next;
    const Keyframe& k0 = *(next - 1);
    const float span = k1.time - k0.time;
    if (interpolation == Interpolation::Step || span <= 0) return k0.value;
    const float s = (time - k0.time) / span;
    if (interpolation == Interpolation::Linear) return k0.value + (k1.value - k0.value) * s;
    const float s2 = s * s, s3 = s2 * s;
    const float h00 = 2 * s3 - 3 * s2 + 1;
    const float h10 = s3 - 2 * s2 + s;
    const float h01 = -2 * s3 + 3 * s2;
    const float h11 = s3 - s2;
    // Tangents are value per unit of time; span scales them to the 0 to 1 range of s.
    return h00 * k0.value + h10 * span * k0.outTangent + h01 * k1.value + h11 * span * k1.inTangent;
}

void SmoothTangents(std::vector<Keyframe>& keys) {
    for (std::size_t i = 0; i < keys.size(); ++i) {
        float slope = 0;
        if (i > 0 && i + 1 < keys.size()) {
            // Keys (0, 0), (1, 2), (3, 6) give the middle one 6 / 3 = 2.
            const float span = keys[i + 1].time - keys[i - 1].time;
            if (span > 0) slope = (keys[i + 1].value - keys[i - 1].value) / span;
        }
        keys[i].inTangent = keys[i].outTangent = slope;
    }
}

}  // namespace qw
