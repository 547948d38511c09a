// Animation clips: any text gives a clip of finite times and values, or nothing.
#include <cmath>
#include <cstdlib>

#include "engine/animation/animation_clip.hpp"
#include "tests/fuzz/fuzz_support.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    qw::fuzz::SilenceLog();
    const auto clip =
        qw::AnimationClip::Parse(qw::fuzz::Text(data, size), "ui/fuzz.anim.json", "fuzz");
    if (!clip) return 0;
    if (!std::isfinite(clip->length) || clip->length < 0) std::abort();
    for (const auto& track : clip->floatTracks)
        for (const auto& key : track.keys)
            if (!std::isfinite(key.time) || !std::isfinite(key.value)) std::abort();
    return 0;
}
