/*
 * Moves clip time forward, writes the sampled values into game objects and hands passed events to
 * the receivers. AnimationSystem::Tick calls Advance on the active animators, which sets time_,
 * then runs ApplyPose and SendEvents. Start must bind targets before it applies a pose, because
 * targets_ and appliedStepKeys_ are matched to the tracks of current_ by index alone. Hooks and
 * receivers may call back into the animator, so playback_ goes up with every Start and Stop, and a
 * changed value tells the code still running to give up.
 */
#include "engine/animation/animator.hpp"

#include <algorithm>
#include <cmath>

#include "engine/animation/animation_bindings.hpp"
#include "engine/animation/animation_event_receiver.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"

namespace qw {

namespace {

// Bounds the loops one frame may run through (a huge frame on a very short clip).
constexpr int kMaxLoopsPerFrame = 64;

}  // namespace

// Replacing a clip that is playing does not disturb it: current_ holds the old one until the next
// Play. A default named earlier through SetDefaultClip is not overwritten by the first clip.
void Animator::AddClip(std::shared_ptr<const AnimationClip> clip) {
    if (!clip) return;
    for (auto& c : clips_) {
        if (c->name == clip->name) {
            c = std::move(clip);
            return;
        }
    }
    if (clips_.empty() && defaultClip_.empty()) defaultClip_ = clip->name;
    clips_.push_back(std::move(clip));
}

void Animator::SetDefaultClip(std::string_view name) {
    defaultClip_ = std::string(name);
}

const AnimationClip* Animator::FindClip(std::string_view name) const {
    for (const auto& c : clips_)
        if (c->name == name) return c.get();
    return nullptr;
}

void Animator::Play(std::string_view name, float normalizedTime) {
    for (const auto& c : clips_) {
        if (c->name == name) {
            Start(c, normalizedTime);
            return;
        }
    }
    Log::Error("animator on '" + gameObject().Path() + "': no clip named '" + std::string(name) +
               "'");
}

void Animator::Stop() {
    playing_ = false;
    ++playback_;
}

float Animator::normalizedTime() const {
    if (!current_) return 0;
    return current_->length > 0 ? time_ / current_->length : 1.f;
}

// For a clip of length 2, 1.25 gives 2.5, which wraps to 0.5 when looping and is clamped to 2
// otherwise. sentStart_ is set so that an event lying exactly at the new time is not sent by the
// next Advance.
void Animator::SetNormalizedTime(float normalized) {
    if (!current_) return;
    const float length = current_->length;
    float t = std::max(0.f, normalized) * length;
    if (current_->loop && length > 0) {
        t = std::fmod(t, length);
    } else {
        t = std::min(t, length);
    }
    time_ = t;
    sentStart_ = true;
    ApplyPose();
}

void Animator::Start(std::shared_ptr<const AnimationClip> clip, float normalizedTime) {
    current_ = std::move(clip);
    ++playback_;
    playing_ = true;
    BindTargets();
    const float length = current_->length;
    float t = std::max(0.f, normalizedTime) * length;
    if (current_->loop && length > 0) t = std::fmod(t, length);
    time_ = std::min(t, length);
    sentStart_ = false;
    ApplyPose();
}

void Animator::BindTargets() {
    targets_.clear();
    appliedStepKeys_.clear();
    auto bind = [&](const std::string& path) {
        GameObject* target = path.empty() ? &gameObject() : gameObject().Find(path);
        if (!target &&
            std::find(reportedPaths_.begin(), reportedPaths_.end(), path) == reportedPaths_.end()) {
            reportedPaths_.push_back(path);
            Log::Error("animator on '" + gameObject().Path() + "': clip '" + current_->name +
                       "' animates '" + path + "', which is not below it");
        }
        // Added even when null, because ApplyPose counts through targets_ in step with the tracks;
        // a skipped entry would shift every later track to the wrong object.
        targets_.emplace_back(target);
    };
    for (const auto& t : current_->floatTracks) bind(t.path);
    for (const auto& t : current_->spriteTracks) bind(t.path);
    for (const auto& t : current_->activeTracks) bind(t.path);
    appliedStepKeys_.assign(current_->spriteTracks.size() + current_->activeTracks.size(), -1);
}

GameObject* Animator::Target(std::size_t binding) {
    GameObject* obj = binding < targets_.size() ? targets_[binding].get() : nullptr;
    return obj && !obj->isDestroying() ? obj : nullptr;
}

bool Animator::ApplyPose() {
    // Keep the clip alive while receivers of activation hooks may swap it.
    const std::shared_ptr<const AnimationClip> clip = current_;
    const std::uint64_t playback = playback_;
    std::size_t binding = 0;
    for (const auto& track : clip->floatTracks) {
        GameObject* obj = Target(binding++);
        if (!obj) continue;
        const float v = track.Sample(time_);
        Transform& tr = obj->transform();
        switch (track.property) {
            case AnimProperty::PositionX: {
                Vec3 p = tr.localPosition();
                p.x = v;
                tr.SetLocalPosition(p);
                break;
            }
            case AnimProperty::PositionY: {
                Vec3 p = tr.localPosition();
                p.y = v;
                tr.SetLocalPosition(p);
                break;
            }
            case AnimProperty::ScaleX: {
                Vec3 s = tr.localScale();
                s.x = v;
                tr.SetLocalScale(s);
                break;
            }
            case AnimProperty::ScaleY: {
                Vec3 s = tr.localScale();
                s.y = v;
                tr.SetLocalScale(s);
                break;
            }
            case AnimProperty::Rotation:
                tr.SetLocalRotation(v);
                break;
            case AnimProperty::Alpha:
                AnimationBindings::ApplyAlpha(*obj, v);
                break;
        }
    }
    // Indexes appliedStepKeys_ across both kinds: with 2 sprite tracks, the first active track has
    // step 2. A key is applied only when it differs from the last one, so a sprite or active state
    // set by other code lasts until the key changes.
    std::size_t step = 0;
    for (const auto& track : clip->spriteTracks) {
        GameObject* obj = Target(binding++);
        const int key = track.KeyAt(time_);
        if (obj && appliedStepKeys_[step] != key) {
            appliedStepKeys_[step] = key;
            AnimationBindings::ApplySprite(*obj, track.keys[static_cast<std::size_t>(key)].value);
        }
        ++step;
    }
    for (const auto& track : clip->activeTracks) {
        GameObject* obj = Target(binding++);
        const int key = track.KeyAt(time_);
        if (obj && appliedStepKeys_[step] != key) {
            // Stored before SetActive, because a hook may call Play, which rebuilds
            // appliedStepKeys_ for another clip. The test after the call then leaves, as step and
            // binding may no longer fit.
            appliedStepKeys_[step] = key;
            // Activation hooks run here and may stop or hide this animator.
            obj->SetActive(track.keys[static_cast<std::size_t>(key)].value);
            if (playback_ != playback) return false;
        }
        ++step;
    }
    return true;
}

void Animator::Advance(float dt) {
    if (!playing_ || !current_) return;
    const std::shared_ptr<const AnimationClip> clip = current_;
    const float length = clip->length;
    const bool loops = clip->loop && length > 0;
    float remaining = std::max(0.f, dt * std::max(0.f, speed));

    // The events passed, in order: (from, to] of each pass, [from, to] at a pass's start.
    std::vector<std::string> due;
    auto collect = [&](float from, float to, bool fromIncluded) {
        for (const auto& e : clip->events)
            if ((e.time > from || (fromIncluded && e.time == from)) && e.time <= to)
                due.push_back(e.name);
    };
    float t = time_;
    bool includeStart = !sentStart_;
    bool finished = false;
    // Each pass runs to the clip's end or uses up the remaining time. For a looping clip of length
    // 1 at 0.8 with 0.5 to go, the first pass collects (0.8, 1] and leaves 0.3, the second
    // collects [0, 0.3] and stops at 0.3. Landing exactly on the end counts as reaching it, so a
    // clip of length 0 finishes on its first Advance.
    for (int pass = 0;; ++pass) {
        if (t + remaining < length) {
            collect(t, t + remaining, includeStart);
            t += remaining;
            break;
        }
        collect(t, length, includeStart);
        remaining -= length - t;
        if (!loops) {
            t = length;
            finished = true;
            break;
        }
        t = 0;
        includeStart = true;
        // Past the limit, whole loops are skipped without their events. With length 0.5 and 40.2
        // seconds from time 0, 64 passes use 32, and the 8.2 left is reduced to 0.2.
        if (pass + 1 >= kMaxLoopsPerFrame) {
            remaining = std::fmod(remaining, length);
            collect(0, remaining, true);
            t = remaining;
            break;
        }
    }
    time_ = t;
    sentStart_ = true;
    const std::uint64_t playback = playback_;
    // Cleared before ApplyPose, so a hook that calls Play has the last word. playback_ is left
    // alone here, since a change would drop the clip's final events.
    if (finished) playing_ = false;
    if (!ApplyPose()) return;
    if (playback_ != playback) return;
    SendEvents(due);
}

void Animator::SendEvents(const std::vector<std::string>& names) {
    if (names.empty()) return;
    const Handle<Animator> self(this);
    const std::uint64_t playback = playback_;
    // Collected as handles before anything is sent, so that receivers may add or destroy
    // components. One destroyed on the way gives null, which dynamic_cast passes on as null, and
    // one added gets none of these events.
    std::vector<Handle<Component>> receivers;
    for (std::size_t i = 0; i < gameObject().componentCount(); ++i) {
        Component* c = gameObject().component(i);
        if (dynamic_cast<AnimationEventReceiver*>(c)) receivers.emplace_back(c);
    }
    // The animator may be stopped, disabled, hidden or destroyed by any receiver.
    auto stillOn = [&] {
        Animator* a = self.get();
        return a && a->playback_ == playback && a->isActiveAndEnabled() &&
               !a->gameObject().isDestroying();
    };
    for (const auto& name : names) {
        for (const auto& r : receivers) {
            if (!stillOn()) return;
            if (auto* receiver = dynamic_cast<AnimationEventReceiver*>(r.get()))
                receiver->OnAnimationEvent(name);
        }
    }
}

void Animator::OnShow() {
    // Registered before Play, because a hook run by the first pose may hide this animator; OnHide
    // then finds the entry to remove.
    world().GetSystem<AnimationSystem>(SystemOrder::Animations).Add(this);
    if (FindClip(defaultClip_)) Play(defaultClip_);
}

void Animator::OnHide() {
    Stop();
    if (auto* system = world().FindSystem<AnimationSystem>()) system->Remove(this);
}

void AnimationSystem::Add(Animator* animator) {
    const Handle<Animator> h(animator);
    if (std::find(animators_.begin(), animators_.end(), h) == animators_.end())
        animators_.push_back(h);
}

void AnimationSystem::Remove(Animator* animator) {
    const Handle<Animator> h(animator);
    // Only cleared and not erased, because this may run inside Tick, whose loop counts by index.
    // Tick erases the empty entries at its end.
    for (auto& a : animators_)
        if (a == h) a.reset();
}

void AnimationSystem::Tick(float dt) {
    // Animators added while this runs start with the next frame.
    const std::size_t count = animators_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Animator* a = animators_[i].get();
        if (!a || !a->isActiveAndEnabled() || a->gameObject().isDestroying()) continue;
        a->Advance(dt);
    }
    std::erase_if(animators_, [](const Handle<Animator>& h) { return !h; });
}

}  // namespace qw
