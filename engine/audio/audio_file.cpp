/*
 * Looks a sound path up under the asset roots and logs one error line when that gives no file.
 */
#include "engine/audio/audio_file.hpp"

#include "engine/assets/resources.hpp"
#include "engine/core/log.hpp"

namespace qw {

std::optional<std::string> FindAudioFile(const Resources& resources, std::string_view path) {
    // Checked before Resolve so that the refusal is logged once, as an audio clip's.
    if (!Resources::IsSafePath(path)) {
        Log::Error("audio clip '" + std::string(path) +
                   "': refused path (it must be relative, without '..')");
        return std::nullopt;
    }
    // Within one root a .wav is preferred to an .ogg.
    auto file = resources.Resolve(path, {".wav", ".ogg"});
    if (!file) {
        std::string roots;
        for (const auto& r : resources.roots()) roots += (roots.empty() ? "" : ", ") + r;
        Log::Error("audio clip '" + std::string(path) + "': no file " + std::string(path) +
                   ".wav or " + std::string(path) + ".ogg under " +
                   (roots.empty() ? std::string("(no asset roots)") : roots));
    }
    return file;
}

}  // namespace qw
