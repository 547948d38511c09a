/*
 * Lists the clips and turns one into WAV bytes. A catalogue entry carries a render function and a
 * sample rate; EncodeClip calls the one with the other and hands the samples to EncodeWav, with a
 * loop range for looping clips. Theme is the render function defined here.
 */
#include "tools/soundgen/catalogue.hpp"

#include <cmath>

#include "tools/soundgen/effects.hpp"
#include "tools/soundgen/theme.hpp"
#include "tools/soundgen/wav.hpp"

namespace qw::soundgen {

Buffer Theme(double rate) {
    Buffer mix = RenderSong(ThemeSong(), rate);
    // Gentle saturation rounds off the rare peaks before levelling.
    Normalize(mix, 1.0f);
    // Levelling to 1.0 first fixes how hard the curve is driven, whatever the song's raw level:
    // 1.0 becomes tanh(1.2) = 0.83, while 0.1 becomes about 0.12.
    for (float& s : mix) s = std::tanh(1.2f * s);
    // Music sits under the effects: about 4 dB quieter than a typical effect.
    Normalize(mix, 0.55f);
    return mix;
}

const std::vector<Clip>& Catalogue() {
    static const std::vector<Clip> clips = {
        {"sound", "tap", 44100, false, Tap},       {"sound", "click", 44100, false, Click},
        {"sound", "switch", 44100, false, Switch}, {"sound", "countdown", 44100, false, Countdown},
        {"sound", "find", 44100, false, Find},     {"sound", "wrong", 44100, false, Wrong},
        {"sound", "hint", 44100, false, Hint},     {"sound", "cloud", 44100, false, Cloud},
        {"sound", "coin", 44100, false, Coin},     {"sound", "win", 44100, false, Win},
        {"sound", "lose", 44100, false, Lose},     {"sound", "timesup", 44100, false, TimesUp},
        {"sound", "life", 44100, false, Life},     {"music", "theme", 22050, true, Theme},
    };
    return clips;
}

std::string ClipFile(const Clip& clip) {
    return clip.folder + "/" + clip.name + ".wav";
}

std::vector<std::uint8_t> EncodeClip(const Clip& clip) {
    Buffer samples = clip.render(clip.rate);
    std::optional<LoopRange> loop;
    // The loop end is the index of the last frame, so 10 frames loop over 0 to 9. On an empty
    // buffer size() - 1 would wrap round to a huge number.
    if (clip.loop && !samples.empty()) {
        loop = LoopRange{0, static_cast<std::uint32_t>(samples.size() - 1)};
    }
    return EncodeWav(samples, clip.rate, loop);
}

}  // namespace qw::soundgen
