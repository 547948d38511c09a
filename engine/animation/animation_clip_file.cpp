// Reading animation clips from "<path>.anim.json" (the format is in docs/animation-format.md).
#include <cmath>
#include <fstream>
#include <optional>
#include <sstream>

#include "engine/animation/animation_clip.hpp"
#include "engine/animation/animation_clip_builder.hpp"
#include "engine/assets/json_file.hpp"
#include "engine/assets/resources.hpp"
#include "engine/core/log.hpp"

namespace qw {

namespace {

using nlohmann::json;

// A problem in the file, with the field it was found in.
struct ClipError {
    std::string what;
};

bool IsNumber(const json& v) {
    return FitsFloat(v);
}

float Number(const json& v, const std::string& field) {
    if (!IsNumber(v)) throw ClipError{field + " must be a number within the range of a float"};
    return v.get<float>();
}

// Null means the key is absent. A key written with the value null still gives a pointer, so
// "length": null is reported as an error and not taken as left out. The pointer goes into the
// parsed document and lives no longer than it.
const json* Member(const json& obj, const char* key) {
    auto it = obj.find(key);
    return it == obj.end() ? nullptr : &*it;
}

// Ties a property name in the file to the tracks it fills. A two-number property uses first for x
// and second for y; with one number only first is read, and for sprite and active neither is.
struct PropertyKind {
    const char* name;
    int components;  // 1 or 2 numbers; 0 for a sprite, -1 for active
    AnimProperty first, second;
};

// ReadTrack spells these names out again in its error text, so a new row needs a change there too.
constexpr PropertyKind kProperties[] = {
    {"localPosition", 2, AnimProperty::PositionX, AnimProperty::PositionY},
    {"localPosition.x", 1, AnimProperty::PositionX, AnimProperty::PositionX},
    {"localPosition.y", 1, AnimProperty::PositionY, AnimProperty::PositionY},
    {"localScale", 2, AnimProperty::ScaleX, AnimProperty::ScaleY},
    {"localScale.x", 1, AnimProperty::ScaleX, AnimProperty::ScaleX},
    {"localScale.y", 1, AnimProperty::ScaleY, AnimProperty::ScaleY},
    {"rotation", 1, AnimProperty::Rotation, AnimProperty::Rotation},
    {"alpha", 1, AnimProperty::Alpha, AnimProperty::Alpha},
    {"sprite", 0, AnimProperty::Alpha, AnimProperty::Alpha},
    {"active", -1, AnimProperty::Alpha, AnimProperty::Alpha},
};

// The n numbers of a value (a number, or a list [x, y] for two).
std::vector<float> Numbers(const json& v, int n, const std::string& field) {
    if (n == 1) return {Number(v, field)};
    // The size is tested before v[0] and v[1], because indexing a const json list past its end is
    // undefined.
    if (!v.is_array() || static_cast<int>(v.size()) != n || !IsNumber(v[0]) || !IsNumber(v[1]))
        throw ClipError{field + " must be [x, y]"};
    return {v[0].get<float>(), v[1].get<float>()};
}

// stepOnly is set for sprite and active tracks, whose values cannot be blended: step is then both
// the default and the one accepted word. Other tracks default to linear. A value that is not a
// string matches no word and ends in the throw.
Interpolation ReadInterpolation(const json& track, const std::string& field, bool stepOnly) {
    const json* v = Member(track, "interpolation");
    if (!v) return stepOnly ? Interpolation::Step : Interpolation::Linear;
    const std::string s = v->is_string() ? v->get<std::string>() : std::string();
    if (s == "step") return Interpolation::Step;
    if (!stepOnly && s == "linear") return Interpolation::Linear;
    if (!stepOnly && s == "curve") return Interpolation::Curve;
    throw ClipError{field + ".interpolation must be " +
                    (stepOnly ? std::string("\"step\"") : "\"linear\", \"curve\" or \"step\"")};
}

// Shared by track keys and events, so both need a time of 0 or more. LatestTime relies on that
// when it starts from 0.
float KeyTime(const json& key, const std::string& field) {
    const json* t = Member(key, "time");
    if (!t) throw ClipError{field + ".time is missing"};
    const float time = Number(*t, field + ".time");
    if (time < 0) throw ClipError{field + ".time must not be negative"};
    return time;
}

// Checks one track and appends it to clip: one sprite, active or float track, or two float tracks
// for a property with x and y. A throw may leave clip partly filled by earlier tracks, but Parse
// then drops it.
void ReadTrack(const json& track, const std::string& field, AnimationClip& clip) {
    if (!track.is_object()) throw ClipError{field + " must be an object"};
    std::string path;
    if (const json* p = Member(track, "path")) {
        if (!p->is_string()) throw ClipError{field + ".path must be a string"};
        path = p->get<std::string>();
    }
    const json* prop = Member(track, "property");
    const PropertyKind* kind = nullptr;
    if (prop && prop->is_string())
        for (const auto& k : kProperties)
            if (prop->get<std::string>() == k.name) kind = &k;
    if (!kind)
        throw ClipError{field +
                        ".property must be one of localPosition, localPosition.x, "
                        "localPosition.y, localScale, localScale.x, localScale.y, rotation, "
                        "alpha, sprite, active"};
    // An empty list is refused because Animator::ApplyPose indexes the keys of a step track with
    // what KeyAt returns, and an empty track has no key to index.
    const json* keys = Member(track, "keys");
    if (!keys || !keys->is_array() || keys->empty())
        throw ClipError{field + ".keys must be a non-empty list"};

    if (kind->components <= 0) {
        // Called for its check alone: "linear" or "curve" on a sprite or active track throws, and
        // the result is not needed.
        ReadInterpolation(track, field, true);
        SpriteTrack sprites{path, {}};
        ActiveTrack actives{path, {}};
        for (std::size_t i = 0; i < keys->size(); ++i) {
            const std::string kf = field + ".keys[" + std::to_string(i) + "]";
            const json& key = (*keys)[i];
            if (!key.is_object()) throw ClipError{kf + " must be an object"};
            const float time = KeyTime(key, kf);
            const json* v = Member(key, "value");
            if (kind->components == 0) {
                if (!v || !v->is_string() || !Resources::IsSafePath(v->get<std::string>()))
                    throw ClipError{kf + ".value must be a sprite resource path"};
                sprites.keys.push_back({time, AnimationSprite{nullptr, v->get<std::string>()}});
            } else {
                if (!v || !v->is_boolean()) throw ClipError{kf + ".value must be true or false"};
                actives.keys.push_back({time, v->get<bool>()});
            }
        }
        if (kind->components == 0) {
            clip.spriteTracks.push_back(std::move(sprites));
        } else {
            clip.activeTracks.push_back(std::move(actives));
        }
        return;
    }

    const Interpolation interpolation = ReadInterpolation(track, field, false);
    const int n = kind->components;
    // Holds both axes of a key and its tangent flag as one unit, so that the sort below cannot
    // part a flag from its key.
    struct ReadKey {
        Keyframe axis[2];
        bool ownTangents;
    };
    std::vector<ReadKey> read;
    for (std::size_t i = 0; i < keys->size(); ++i) {
        const std::string kf = field + ".keys[" + std::to_string(i) + "]";
        const json& key = (*keys)[i];
        if (!key.is_object()) throw ClipError{kf + " must be an object"};
        const float time = KeyTime(key, kf);
        const json* v = Member(key, "value");
        if (!v) throw ClipError{kf + ".value is missing"};
        const std::vector<float> values = Numbers(*v, n, kf + ".value");
        const json* in = Member(key, "in");
        const json* out = Member(key, "out");
        if ((in || out) && interpolation != Interpolation::Curve)
            throw ClipError{kf + ": tangents \"in\" and \"out\" need \"curve\" interpolation"};
        if ((in == nullptr) != (out == nullptr))
            throw ClipError{kf + ": give both tangents \"in\" and \"out\", or neither"};
        std::vector<float> ins(static_cast<std::size_t>(n), 0.f), outs = ins;
        if (in) {
            ins = Numbers(*in, n, kf + ".in");
            outs = Numbers(*out, n, kf + ".out");
        }
        // With value [3, 4] at time 1 and no tangents, axis[0] becomes {1, 3, 0, 0} and axis[1]
        // {1, 4, 0, 0}. For a one-number property axis[1] goes unused.
        ReadKey r{{}, in != nullptr};
        for (std::size_t a = 0; a < static_cast<std::size_t>(n); ++a)
            r.axis[a] = Keyframe{time, values[a], ins[a], outs[a]};
        read.push_back(r);
    }
    // Sorted here already, ahead of FinishClip, so that SmoothTangents gets the keys in time
    // order. Keys with equal times keep their file order. Both axes share one time, so axis[0]
    // speaks for the pair.
    std::stable_sort(read.begin(), read.end(), [](const ReadKey& a, const ReadKey& b) {
        return a.axis[0].time < b.axis[0].time;
    });
    for (int a = 0; a < n; ++a) {
        std::vector<Keyframe> ks;
        for (const auto& r : read) ks.push_back(r.axis[a]);
        if (interpolation == Interpolation::Curve) {
            // Keys without tangents of their own get smooth ones.
            std::vector<Keyframe> smooth = ks;
            // Runs on a copy holding all keys, then only keys without tangents take the result.
            // With three keys of which just the middle one has "in" and "out", keys 0 and 2 become
            // smooth and key 1 keeps the file's numbers.
            SmoothTangents(smooth);
            for (std::size_t i = 0; i < ks.size(); ++i)
                if (!read[i].ownTangents) ks[i] = smooth[i];
        }
        clip.floatTracks.push_back(
            FloatTrack{path, a == 0 ? kind->first : kind->second, interpolation, std::move(ks)});
    }
}

void ReadEvents(const json& events, AnimationClip& clip) {
    if (!events.is_array()) throw ClipError{"\"events\" must be a list"};
    for (std::size_t i = 0; i < events.size(); ++i) {
        const std::string field = "events[" + std::to_string(i) + "]";
        const json& e = events[i];
        if (!e.is_object()) throw ClipError{field + " must be an object"};
        const float time = KeyTime(e, field);
        const json* name = Member(e, "name");
        if (!name || !name->is_string() || name->get<std::string>().empty())
            throw ClipError{field + ".name must be a non-empty string"};
        clip.events.push_back({time, name->get<std::string>()});
    }
}

// Looks at every key and not just the last ones, because Parse calls this before FinishClip has
// sorted sprite keys, active keys and events. A clip without keys or events gives 0.
float LatestTime(const AnimationClip& clip) {
    float latest = 0;
    for (const auto& t : clip.floatTracks)
        for (const auto& k : t.keys) latest = std::max(latest, k.time);
    for (const auto& t : clip.spriteTracks)
        for (const auto& k : t.keys) latest = std::max(latest, k.time);
    for (const auto& t : clip.activeTracks)
        for (const auto& k : t.keys) latest = std::max(latest, k.time);
    for (const auto& e : clip.events) latest = std::max(latest, e.time);
    return latest;
}

}  // namespace

// Reads the document into a local clip and hands it out only if every check passes; otherwise it
// logs the problem and returns null. Name, loop, tracks, events and length may each be left out,
// and members with other names are ignored.
std::shared_ptr<const AnimationClip> AnimationClip::Parse(std::string_view text,
                                                          const std::string& source,
                                                          const std::string& defaultName) {
    auto fail = [&](const std::string& what) {
        Log::Error("animation clip " + source + ": " + what);
        return std::shared_ptr<const AnimationClip>();
    };
    std::string error;
    const std::optional<json> parsed = ParseJsonFile(source, text, error);
    if (!parsed) {
        Log::Error("animation clip " + error);
        return nullptr;
    }
    const json& doc = *parsed;
    if (!doc.is_object()) return fail("must hold a JSON object");
    AnimationClip clip;
    clip.name = defaultName;
    bool lengthSet = false;
    try {
        if (const json* n = Member(doc, "name")) {
            if (!n->is_string()) throw ClipError{"\"name\" must be a string"};
            clip.name = n->get<std::string>();
        }
        if (const json* l = Member(doc, "loop")) {
            if (!l->is_boolean()) throw ClipError{"\"loop\" must be true or false"};
            clip.loop = l->get<bool>();
        }
        if (const json* tracks = Member(doc, "tracks")) {
            if (!tracks->is_array()) throw ClipError{"\"tracks\" must be a list"};
            for (std::size_t i = 0; i < tracks->size(); ++i)
                ReadTrack((*tracks)[i], "tracks[" + std::to_string(i) + "]", clip);
        }
        if (const json* events = Member(doc, "events")) ReadEvents(*events, clip);
        // Read after tracks and events, since it is compared with their latest time. A length of
        // 1.5 with an event at 2 is refused, while an event at exactly 1.5 is accepted.
        if (const json* l = Member(doc, "length")) {
            clip.length = Number(*l, "\"length\"");
            if (clip.length < 0) throw ClipError{"\"length\" must not be negative"};
            lengthSet = true;
            if (LatestTime(clip) > clip.length)
                throw ClipError{"a key or event lies after \"length\" " +
                                std::to_string(clip.length)};
        }
        FinishClip(clip, lengthSet);
        // Tested after FinishClip, which may have worked out the length. A looping clip whose keys
        // all lie at 0 and which gives no length ends up with length 0 and is refused, as there
        // would be nothing to wrap around.
        if (clip.loop && !(clip.length > 0))
            throw ClipError{"a looping clip needs a \"length\" above 0"};
    } catch (const ClipError& e) {
        return fail(e.what);
    }
    return std::make_shared<const AnimationClip>(std::move(clip));
}

std::shared_ptr<const AnimationClip> AnimationClip::Load(const Resources& resources,
                                                         std::string_view path) {
    // The default clip name is the last part of the path: "ui/cloud" gives "cloud", and a path
    // without a slash is used whole. A "name" in the file overrides it.
    const std::string name(
        path.substr(path.rfind('/') == std::string_view::npos ? 0 : path.rfind('/') + 1));
    auto file = resources.Resolve(path, {".anim.json"});
    if (!file) {
        Log::Error("animation clip '" + std::string(path) + "': no file " + std::string(path) +
                   ".anim.json");
        return nullptr;
    }
    std::ifstream in(*file, std::ios::binary);
    if (!in) {
        Log::Error("animation clip " + *file + ": cannot be read");
        return nullptr;
    }
    std::stringstream text;
    text << in.rdbuf();
    return Parse(text.str(), *file, name);
}

}  // namespace qw
