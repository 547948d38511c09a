#include "engine/video/video_clip.hpp"

#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/assets/resources.hpp"
#include "engine/core/log.hpp"
#include "engine/render/image_file.hpp"

namespace qw {

namespace {

using nlohmann::json;

bool IsFile(const std::string& file) {
    struct stat st {};
    return ::stat(file.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::string Folder(const std::string& file) {
    const std::size_t slash = file.rfind('/');
    return slash == std::string::npos ? std::string(".") : file.substr(0, slash);
}

// A positive whole number; 0 when the value is missing or not one.
int PositiveInt(const json& v) {
    if (!v.is_number_integer() && !v.is_number_unsigned()) return 0;
    const auto n = v.get<long long>();
    return n > 0 && n <= 1 << 20 ? static_cast<int>(n) : 0;
}

}  // namespace

std::shared_ptr<VideoClip> VideoClip::Load(const Resources& resources, std::string_view path) {
    auto file = resources.Resolve(path, {".clip.json"});
    if (!file) return nullptr;
    return LoadFile(*file, std::string(path));
}

std::shared_ptr<VideoClip> VideoClip::LoadFile(const std::string& file, std::string path) {
    auto fail = [&](const std::string& what) {
        Log::Error("video clip " + file + ": " + what);
        return std::shared_ptr<VideoClip>();
    };
    std::ifstream in(file, std::ios::binary);
    if (!in) return fail("cannot be read");
    std::stringstream text;
    text << in.rdbuf();
    json doc;
    try {
        doc = json::parse(text.str());
    } catch (const json::parse_error& e) {
        return fail("is not valid JSON (" + std::string(e.what()) + ")");
    }
    if (!doc.is_object()) return fail("must hold a JSON object");

    std::shared_ptr<VideoClip> clip(new VideoClip());
    clip->path_ = std::move(path);
    clip->file_ = file;

    const json& fps = doc.contains("fps") ? doc["fps"] : json();
    if (!fps.is_number() || !(fps.get<double>() > 0) || !(fps.get<double>() <= 1000))
        return fail("\"fps\" must be a number above 0");
    clip->fps_ = fps.get<float>();
    clip->width_ = doc.contains("width") ? PositiveInt(doc["width"]) : 0;
    if (clip->width_ == 0) return fail("\"width\" must be a whole number above 0");
    clip->height_ = doc.contains("height") ? PositiveInt(doc["height"]) : 0;
    if (clip->height_ == 0) return fail("\"height\" must be a whole number above 0");

    if (!doc.contains("frames") || !doc["frames"].is_array() || doc["frames"].empty())
        return fail("\"frames\" must be a non-empty list");
    const std::string folder = Folder(file);
    const json& frames = doc["frames"];
    for (std::size_t i = 0; i < frames.size(); ++i) {
        const std::string field = "frames[" + std::to_string(i) + "]";
        const json& f = frames[i];
        if (!f.is_object()) return fail(field + " must be an object");
        if (!f.contains("image") || !f["image"].is_string())
            return fail(field + ".image must be a string");
        Frame frame;
        frame.image = f["image"].get<std::string>();
        if (!Resources::IsSafePath(frame.image))
            return fail(field + ".image '" + frame.image +
                        "' must be a relative path without '..'");
        frame.file = folder + "/" + frame.image;
        if (!IsFile(frame.file)) return fail(field + ".image: no such file " + frame.file);
        if (f.contains("hold")) {
            frame.hold = PositiveInt(f["hold"]);
            if (frame.hold == 0) return fail(field + ".hold must be a whole number above 0");
        }
        clip->slots_ += frame.hold;
        clip->slotEnds_.push_back(clip->slots_);
        clip->frames_.push_back(std::move(frame));
    }

    if (doc.contains("sound") && !doc["sound"].is_null()) {
        if (!doc["sound"].is_string() || !Resources::IsSafePath(doc["sound"].get<std::string>()))
            return fail("\"sound\" must be a resource path or null");
        clip->sound_ = doc["sound"].get<std::string>();
    }
    clip->reported_.assign(clip->frames_.size(), false);
    return clip;
}

int VideoClip::FrameAt(double seconds) const {
    // A small tolerance keeps times written as decimals (0.3 s at 10 fps) on their slot.
    const double slot = std::floor(std::max(0.0, seconds) * fps_ + 1e-6);
    const int s = static_cast<int>(std::min(slot, static_cast<double>(slots_ - 1)));
    const auto it = std::upper_bound(slotEnds_.begin(), slotEnds_.end(), s);
    return static_cast<int>(it - slotEnds_.begin());
}

bool VideoClip::IsDecoded(int index) const {
    return std::any_of(cache_.begin(), cache_.end(),
                       [&](const Cached& c) { return c.index == index; });
}

std::shared_ptr<const Texture> VideoClip::Image(int index) const {
    if (index < 0 || index >= static_cast<int>(frames_.size())) return nullptr;
    ++useClock_;
    for (auto& c : cache_) {
        if (c.index == index) {
            c.lastUse = useClock_;
            return c.image;
        }
    }
    const Frame& frame = frames_[static_cast<std::size_t>(index)];
    const auto slot = static_cast<std::size_t>(index);
    std::string error;
    std::shared_ptr<Texture> image = DecodeImageFile(frame.file, &error);
    ++decodes_;
    if (!image) {
        if (!reported_[slot])
            Log::Error("video clip " + file_ + ": frames[" + std::to_string(index) + "].image " +
                       frame.file + " cannot be decoded: " + error);
        reported_[slot] = true;
        return nullptr;
    }
    if ((image->width != width_ || image->height != height_) && !reported_[slot]) {
        reported_[slot] = true;
        Log::Error("video clip " + file_ + ": frames[" + std::to_string(index) + "].image " +
                   frame.file + " is " + std::to_string(image->width) + "x" +
                   std::to_string(image->height) + " pixels, not " + std::to_string(width_) + "x" +
                   std::to_string(height_) + " (it is scaled)");
    }
    if (cache_.size() >= kCachedFrames) {
        auto oldest = std::min_element(
            cache_.begin(), cache_.end(),
            [](const Cached& a, const Cached& b) { return a.lastUse < b.lastUse; });
        cache_.erase(oldest);
    }
    cache_.push_back({index, image, useClock_});
    return image;
}

}  // namespace qw
