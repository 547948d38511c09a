/*
 * Turns a clip file into a checked list of frames and gives those frames out as pixels on demand.
 * Loading runs from Load through LoadFile to Parse, which refuses the whole clip at the first bad
 * field. During playback FrameAt maps a time to a frame, ShowFrame moves that frame's pixels into
 * a target, and DecodeAhead asks the worker for the ones to come. ShowFrame and DecodeAhead share
 * the Decoded record, which holds results and outstanding asks by frame index and changes even
 * though both methods are const.
 */
#include "engine/video/video_clip.hpp"

#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "engine/assets/json_file.hpp"
#include "engine/assets/picture_preloader.hpp"
#include "engine/assets/resources.hpp"
#include "engine/core/log.hpp"
#include "engine/render/image_file.hpp"
#include "engine/render/image_header.hpp"
#include "engine/video/render_texture.hpp"

namespace qw {

namespace {

using nlohmann::json;

// stat follows symbolic links, so a link to a regular file counts; a folder or a missing name does
// not.
bool IsFile(const std::string& file) {
    struct stat st {};
    return ::stat(file.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// "clips/intro.clip.json" gives "clips". A bare file name gives ".", so a slash and an image name
// can still be appended.
std::string Folder(const std::string& file) {
    const std::size_t slash = file.rfind('/');
    return slash == std::string::npos ? std::string(".") : file.substr(0, slash);
}

// A whole number from 1 to most; 0 when the value is not one.
int PositiveInt(const json& v, int most) {
    // The parser stores non-negative whole numbers as unsigned. They are compared in that type, so
    // a huge one cannot turn negative or wrap into range when narrowed. A value written as 24.0 is
    // a float and gives 0.
    if (v.is_number_unsigned()) {
        const auto n = v.get<unsigned long long>();
        return n >= 1 && n <= static_cast<unsigned long long>(most) ? static_cast<int>(n) : 0;
    }
    if (!v.is_number_integer()) return 0;
    const auto n = v.get<long long>();
    return n >= 1 && n <= most ? static_cast<int>(n) : 0;
}

// A problem goes to the log, or to *problem when the caller takes it.
void Report(std::string* problem, std::string message) {
    if (problem)
        *problem = std::move(message);
    else
        Log::Error(message);
}

// A number as the clip's messages write it: 300, 0.1.
std::string Number(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", v);
    return text;
}

}  // namespace

// Owned by the clip and held only weakly by the decoder's callbacks, so a delivery that comes
// after the clip is gone finds nothing to write to. An index is in asks while its decode is
// awaited and in frames once the result is known, not in both.
struct VideoClip::Decoded {
    struct Picture {
        int index = 0;
        std::shared_ptr<Texture> image;  // nullptr when it cannot be decoded
        std::string error;
    };
    struct Ask {
        int index = 0;
        // The worker's asker: dropping it cancels the ask.
        std::shared_ptr<const int> token;
    };

    std::vector<Picture> frames;
    std::vector<Ask> asks;
    // The arguments of the last DecodeAhead.
    int aheadOf = -1;
    // Only compared by address, never called through, so it need not outlive the decoder it names.
    const PicturePreloader* decoder = nullptr;
    bool looping = false;

    std::vector<Picture>::iterator FrameIt(int index) {
        return std::find_if(frames.begin(), frames.end(),
                            [&](const Picture& f) { return f.index == index; });
    }
    const Picture* FindFrame(int index) {
        const auto it = FrameIt(index);
        return it == frames.end() ? nullptr : &*it;
    }
    const Ask* FindAsk(int index) const {
        const auto it =
            std::find_if(asks.begin(), asks.end(), [&](const Ask& a) { return a.index == index; });
        return it == asks.end() ? nullptr : &*it;
    }
    // A decode back from the worker, kept when its ask still stands.
    void Arrive(int index, const int* ask, std::shared_ptr<Texture> image,
                const std::string& error) {
        // Looked up by the token's address, not the frame index. When no ask has it, as after
        // ShowFrame decoded the frame itself, the result is discarded.
        const auto it = std::find_if(asks.begin(), asks.end(),
                                     [&](const Ask& a) { return a.token.get() == ask; });
        if (it == asks.end()) return;
        asks.erase(it);
        // A result already held wins, so an index has at most one entry in frames. A failed decode
        // is stored too, with a null image and its error.
        if (!FindFrame(index)) frames.push_back({index, std::move(image), error});
    }
};

std::shared_ptr<VideoClip> VideoClip::Load(const Resources& resources, std::string_view path,
                                           std::string* problem) {
    // A missing file leaves *problem as it was, so a caller that passes an empty string can tell a
    // missing clip from a bad one.
    auto file = resources.Resolve(path, {".clip.json"});
    if (!file) return nullptr;
    return LoadFile(*file, std::string(path), problem);
}

std::shared_ptr<VideoClip> VideoClip::LoadFile(const std::string& file, std::string path,
                                               std::string* problem) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    // Copying an empty file sets the fail bit on text, not on in, so an empty file passes the
    // check below and is left to Parse.
    if (in) text << in.rdbuf();
    if (!in || in.bad()) {
        Report(problem, "video clip " + file + ": cannot be read");
        return nullptr;
    }
    return Parse(file, text.str(), std::move(path), problem);
}

std::shared_ptr<VideoClip> VideoClip::Parse(const std::string& file, std::string_view text,
                                            std::string path, std::string* problem) {
    auto fail = [&](const std::string& what) {
        Report(problem, "video clip " + file + ": " + what);
        return std::shared_ptr<VideoClip>();
    };
    std::string error;
    const std::optional<json> parsed = ParseJsonFile(file, text, error);
    if (!parsed) {
        Report(problem, "video clip " + error);
        return nullptr;
    }
    const json& doc = *parsed;
    if (!doc.is_object()) return fail("must hold a JSON object");

    // Plain new, because the constructor is private and make_shared could not reach it. A check
    // that fails from here on simply drops the half-filled clip.
    std::shared_ptr<VideoClip> clip(new VideoClip());
    clip->path_ = std::move(path);
    clip->file_ = file;

    const auto fps = doc.find("fps");
    // The negated comparisons would refuse a NaN as well. The lower bound keeps fps_ above zero,
    // which duration() and the message about overlong clips divide by.
    if (fps == doc.end() || !fps->is_number() || !(fps->get<double>() >= kMinFps) ||
        !(fps->get<double>() <= kMaxFps))
        return fail("\"fps\" must be a number from " + Number(kMinFps) + " to " + Number(kMaxFps));
    clip->fps_ = fps->get<float>();
    // A missing width and an unusable one both come out as 0 and share one message; height works
    // the same way.
    clip->width_ = doc.contains("width") ? PositiveInt(doc["width"], kMaxImageSide) : 0;
    if (clip->width_ == 0)
        return fail("\"width\" must be a whole number from 1 to " + std::to_string(kMaxImageSide));
    clip->height_ = doc.contains("height") ? PositiveInt(doc["height"], kMaxImageSide) : 0;
    if (clip->height_ == 0)
        return fail("\"height\" must be a whole number from 1 to " + std::to_string(kMaxImageSide));

    if (!doc.contains("frames") || !doc["frames"].is_array() || doc["frames"].empty())
        return fail("\"frames\" must be a non-empty list");
    // Slots are counted in a wide integer and bounded by the longest clip allowed, so their
    // sum always fits an int.
    const auto maxSlots = static_cast<long long>(kMaxSeconds * clip->fps_);
    long long slots = 0;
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
        if (f.contains("hold")) {
            frame.hold = PositiveInt(f["hold"], 1 << 20);
            if (frame.hold == 0)
                return fail(field + ".hold must be a whole number from 1 to " +
                            std::to_string(1 << 20));
        }
        // A frame without a hold keeps the default of 1, so each frame adds at least one slot.
        // slotEnds_ therefore rises strictly, which the binary search in FrameAt relies on.
        slots += frame.hold;
        if (slots > maxSlots)
            return fail("the clip would run longer than " + Number(kMaxSeconds) + " s (" + field +
                        " ends after " +
                        Number(static_cast<double>(slots) / static_cast<double>(clip->fps_)) +
                        " s)");
        frame.file = folder + "/" + frame.image;
        // Only the file's presence is settled at load time. Its contents are first looked at when
        // the frame is decoded, and a failure there costs that frame, not the clip.
        if (!IsFile(frame.file)) return fail(field + ".image: no such file " + frame.file);
        clip->slots_ = static_cast<int>(slots);
        // Holds of 2, 1 and 3 are stored as ends 2, 3 and 6.
        clip->slotEnds_.push_back(clip->slots_);
        clip->frames_.push_back(std::move(frame));
    }

    if (const auto sound = doc.find("sound"); sound != doc.end() && !sound->is_null()) {
        // Null counts as no sound. Only the form of the path is checked here; the player loads the
        // sound when it starts it.
        if (!sound->is_string() || !Resources::IsSafePath(sound->get<std::string>()))
            return fail("\"sound\" must be a resource path or null");
        clip->sound_ = sound->get<std::string>();
    }
    clip->reported_.assign(clip->frames_.size(), false);
    clip->decoded_ = std::make_shared<Decoded>();
    return clip;
}

int VideoClip::FrameAt(double seconds) const {
    // A small tolerance keeps times written as decimals (0.3 s at 10 fps) on their slot.
    const double slot = std::floor(std::max(0.0, seconds) * fps_ + 1e-6);
    // At duration() the computed slot is slots_, one past the end, so it is held to the last slot.
    // The limit is applied before the cast because a very large time would not fit an int.
    const int s = static_cast<int>(std::min(slot, static_cast<double>(slots_ - 1)));
    // The first end greater than s belongs to the frame that covers s. With ends 2, 3 and 6, slot
    // 2 gives frame 1 and slot 5 gives frame 2.
    const auto it = std::upper_bound(slotEnds_.begin(), slotEnds_.end(), s);
    return static_cast<int>(it - slotEnds_.begin());
}

void VideoClip::DecodeAhead(int index, PicturePreloader& decoder, bool looping) const {
    Decoded& d = *decoded_;
    // A repeated call asks for nothing, even when ShowFrame has taken frame 0 in between; the next
    // call with another index asks for it again.
    if (index == d.aheadOf && &decoder == d.decoder && looping == d.looping) return;
    // Another decoder's asks may never come back: they are forgotten (and so cancelled).
    if (&decoder != d.decoder) d.asks.clear();
    d.aheadOf = index;
    d.decoder = &decoder;
    d.looping = looping;

    const int count = static_cast<int>(frames_.size());
    // Frame 0 comes first, so it is asked for before the others. In a clip of 5 frames at index 3,
    // looping gives 0, 4, 1 and not looping gives 0, 4.
    std::vector<int> wanted{0};
    // The k < count limit keeps a short looping clip from coming round to index again or listing a
    // frame twice.
    for (int k = 1; k <= kFramesAhead && k < count; ++k) {
        if (!looping && index + k >= count) break;
        const int next = (index + k) % count;
        if (next != 0) wanted.push_back(next);
    }
    auto isWanted = [&](int i) {
        return std::find(wanted.begin(), wanted.end(), i) != wanted.end();
    };
    // A result for index itself is spared. This matters for a frame that failed, whose entry is
    // what stops ShowFrame from decoding it again.
    std::erase_if(d.frames, [&](const Decoded::Picture& f) {
        return f.index != index && !isWanted(f.index);
    });
    // Unlike its result, an ask for index is not spared, except for frame 0, which is always
    // wanted.
    std::erase_if(d.asks, [&](const Decoded::Ask& a) { return !isWanted(a.index); });

    for (const int i : wanted) {
        if (d.FindFrame(i) || d.FindAsk(i)) continue;
        // The callback below gets only this token's address. If it held the token itself, erasing
        // the ask would not drop the last reference, and the ask would not be cancelled.
        auto token = std::make_shared<const int>(i);
        const bool asked =
            decoder.DecodeFile(frames_[static_cast<std::size_t>(i)].file, token,
                               [weak = std::weak_ptr<Decoded>(decoded_), i, ask = token.get()](
                                   std::shared_ptr<Texture> image, const std::string& error) {
                                   if (const auto decoded = weak.lock())
                                       decoded->Arrive(i, ask, std::move(image), error);
                               });
        if (!asked) return;  // no worker: every frame is decoded when shown
        d.asks.push_back({i, std::move(token)});
    }
}

bool VideoClip::ShowFrame(int index, Texture& target) const {
    if (index < 0 || index >= static_cast<int>(frames_.size())) return false;
    Decoded& d = *decoded_;
    std::shared_ptr<Texture> image;
    std::string error;
    // A good image leaves the list as it is shown, so showing the same frame again needs a new
    // decode, ahead or in place.
    if (const auto it = d.FrameIt(index); it != d.frames.end()) {
        image = it->image;
        error = it->error;
        // One that failed stays, so it is not tried again on every frame it is due.
        if (image) d.frames.erase(it);
    } else {
        // Not back from the worker: the right frame is shown all the same, decoded now.
        std::erase_if(d.asks, [&](const Decoded::Ask& a) { return a.index == index; });
        image = DecodeImageFile(frames_[static_cast<std::size_t>(index)].file, &error);
        ++inPlaceDecodes_;
        // Only a failure is stored here; a good image goes straight on to the target.
        if (!image) d.frames.push_back({index, image, error});
    }
    if (!Check(index, image.get(), error)) return false;
    // The local image now carries the target's former pixels and lets go of them on return.
    SwapPixels(*image, target);
    return true;
}

bool VideoClip::Check(int index, const Texture* image, const std::string& error) const {
    const auto slot = static_cast<std::size_t>(index);
    const Frame& frame = frames_[slot];
    if (!image) {
        // One flag serves both this problem and a wrong size, so a frame logs one line at most,
        // however often it is shown.
        if (!reported_[slot])
            Log::Error("video clip " + file_ + ": frames[" + std::to_string(index) + "].image " +
                       frame.file + " cannot be decoded: " + error);
        reported_[slot] = true;
        return false;
    }
    // A wrong size is only logged. The check still succeeds, and the frame goes into the target at
    // its own size.
    if ((image->width != width_ || image->height != height_) && !reported_[slot]) {
        reported_[slot] = true;
        Log::Error("video clip " + file_ + ": frames[" + std::to_string(index) + "].image " +
                   frame.file + " is " + std::to_string(image->width) + "x" +
                   std::to_string(image->height) + " pixels, not " + std::to_string(width_) + "x" +
                   std::to_string(height_) + " (it is scaled)");
    }
    return true;
}

bool VideoClip::IsDecoded(int index) const {
    return decoded_->FindFrame(index) != nullptr;
}

bool VideoClip::IsDecoding(int index) const {
    return decoded_->FindAsk(index) != nullptr;
}

std::size_t VideoClip::decodedCount() const {
    return decoded_->frames.size();
}

// An ask dropped by ShowFrame or DecodeAhead leaves this count at once, without waiting for the
// worker.
std::size_t VideoClip::decodingCount() const {
    return decoded_->asks.size();
}

}  // namespace qw
