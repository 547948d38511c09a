/*
 * Gathers tracks and events through chained calls and turns them into a shared, read-only clip.
 * Number keys are sorted as they are added, because smoothing needs their neighbours; sprite keys,
 * active keys and events wait for FinishClip. That function also settles the length, so a clip
 * filled in by hand needs it as well before it is played.
 */
#include "engine/animation/animation_clip_builder.hpp"

#include <algorithm>

namespace qw {

namespace {

template <class K>
void SortByTime(std::vector<K>& keys) {
    // The sort is stable, so keys or events at equal times stay in the order they were written.
    std::stable_sort(keys.begin(), keys.end(),
                     [](const K& a, const K& b) { return a.time < b.time; });
}

// The last key is the latest only after SortByTime, so the sort has to come first.
template <class K>
float LastTime(const std::vector<K>& keys) {
    return keys.empty() ? 0.f : keys.back().time;
}

}  // namespace

// Without a set length, the clip ends at its latest key or event: a last key at 1.5 s and an event
// at 2 s give 2. A set length is kept even if keys lie beyond it. A clip with nothing in it gets
// 0.
void FinishClip(AnimationClip& clip, bool lengthSet) {
    float latest = 0;
    for (auto& t : clip.floatTracks) {
        SortByTime(t.keys);
        latest = std::max(latest, LastTime(t.keys));
    }
    for (auto& t : clip.spriteTracks) {
        SortByTime(t.keys);
        latest = std::max(latest, LastTime(t.keys));
    }
    for (auto& t : clip.activeTracks) {
        SortByTime(t.keys);
        latest = std::max(latest, LastTime(t.keys));
    }
    SortByTime(clip.events);
    latest = std::max(latest, LastTime(clip.events));
    if (!lengthSet) clip.length = latest;
}

AnimationClipBuilder::AnimationClipBuilder(std::string name) {
    clip_.name = std::move(name);
}

AnimationClipBuilder& AnimationClipBuilder::Length(float seconds) {
    // A negative length becomes 0, and it still counts as set, so Build will not replace it with
    // the latest key's time.
    clip_.length = std::max(0.f, seconds);
    lengthSet_ = true;
    return *this;
}

AnimationClipBuilder& AnimationClipBuilder::Loop(bool loop) {
    clip_.loop = loop;
    return *this;
}

AnimationClipBuilder& AnimationClipBuilder::Numbers(const std::string& path, AnimProperty property,
                                                    Interpolation interpolation,
                                                    std::vector<Keyframe> keys) {
    // Must come before the smoothing, which takes neighbours by index and would get wrong slopes
    // from unsorted keys.
    SortByTime(keys);
    if (interpolation == Interpolation::Curve) SmoothTangents(keys);
    clip_.floatTracks.push_back(FloatTrack{path, property, interpolation, std::move(keys)});
    return *this;
}

// Splits each two-part key into two number tracks with the same times: (100, 50) at 0.5 s becomes
// 100 in the x track and 50 in the y track. Each track is then smoothed by itself.
AnimationClipBuilder& AnimationClipBuilder::Pair(const std::string& path, AnimProperty xProperty,
                                                 AnimProperty yProperty,
                                                 const std::vector<Key2>& keys,
                                                 Interpolation interpolation) {
    std::vector<Keyframe> xs, ys;
    for (const auto& k : keys) {
        xs.push_back({k.time, k.value.x});
        ys.push_back({k.time, k.value.y});
    }
    Numbers(path, xProperty, interpolation, std::move(xs));
    return Numbers(path, yProperty, interpolation, std::move(ys));
}

AnimationClipBuilder& AnimationClipBuilder::Position(const std::string& path,
                                                     const std::vector<Key2>& keys,
                                                     Interpolation interpolation) {
    return Pair(path, AnimProperty::PositionX, AnimProperty::PositionY, keys, interpolation);
}

AnimationClipBuilder& AnimationClipBuilder::Scale(const std::string& path,
                                                  const std::vector<Key2>& keys,
                                                  Interpolation interpolation) {
    return Pair(path, AnimProperty::ScaleX, AnimProperty::ScaleY, keys, interpolation);
}

AnimationClipBuilder& AnimationClipBuilder::Rotation(const std::string& path,
                                                     const std::vector<Key1>& keys,
                                                     Interpolation interpolation) {
    std::vector<Keyframe> ks;
    for (const auto& k : keys) ks.push_back({k.time, k.value});
    return Numbers(path, AnimProperty::Rotation, interpolation, std::move(ks));
}

AnimationClipBuilder& AnimationClipBuilder::Alpha(const std::string& path,
                                                  const std::vector<Key1>& keys,
                                                  Interpolation interpolation) {
    std::vector<Keyframe> ks;
    for (const auto& k : keys) ks.push_back({k.time, k.value});
    return Numbers(path, AnimProperty::Alpha, interpolation, std::move(ks));
}

// The keys are copied in the order given and sorted only in the clip that Build makes.
AnimationClipBuilder& AnimationClipBuilder::Sprite(
    const std::string& path, const std::vector<StepKey<AnimationSprite>>& keys) {
    clip_.spriteTracks.push_back(SpriteTrack{path, keys});
    return *this;
}

AnimationClipBuilder& AnimationClipBuilder::Active(const std::string& path,
                                                   const std::vector<StepKey<bool>>& keys) {
    clip_.activeTracks.push_back(ActiveTrack{path, keys});
    return *this;
}

// Takes the track as it is: a curve track keeps its own tangents, unlike one added through
// Numbers.
AnimationClipBuilder& AnimationClipBuilder::Track(FloatTrack track) {
    clip_.floatTracks.push_back(std::move(track));
    return *this;
}

AnimationClipBuilder& AnimationClipBuilder::Event(float time, std::string name) {
    // A time before the start is moved to 0.
    clip_.events.push_back({std::max(0.f, time), std::move(name)});
    return *this;
}

std::shared_ptr<const AnimationClip> AnimationClipBuilder::Build() {
    // Works on a copy, so the builder keeps its state: more can be added and Build called again
    // without changing clips already handed out.
    AnimationClip clip = clip_;
    FinishClip(clip, lengthSet_);
    return std::make_shared<const AnimationClip>(std::move(clip));
}

}  // namespace qw
