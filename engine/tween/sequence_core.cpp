/*
 * Builds a timeline of child tweens and callbacks and plays it by seeking the children. The adding
 * methods check each item, record its start and length, and grow duration_. Render turns eased
 * progress into a position and covers the way there from cursor_ in spans, one for each loop it
 * crosses, and RunSpan seeks the children and fires callbacks within a span. Children are held by
 * id and looked up at each use, so one that has died is skipped.
 */
#include "engine/tween/sequence_core.hpp"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/log.hpp"

namespace qw {

// The length starts at 0 and grows with the items. The linear ease replaces the core's OutQuad,
// which would distort the timing of the whole timeline.
SequenceCore::SequenceCore(TweenSystem& system, const Object* owner) : TweenCore(system, owner, 0) {
    ease_ = Ease::Linear;
}

bool SequenceCore::Accept(TweenCore* tween, const char* what) {
    if (!tween || dead()) return false;  // a dead handle does nothing
    auto refuse = [what](const char* why) {
        Log::Error(std::string("Sequence.") + what + ": " + why + "; the tween is left out");
        return false;
    };
    if (started()) return refuse("the sequence has already started");
    if (tween == this) return refuse("a sequence cannot hold itself");
    if (&tween->system() != &system()) return refuse("the tween belongs to another world");
    if (tween->nested()) return refuse("the tween is already in a sequence");
    if (tween->started()) return refuse("the tween has already started");
    // Only this walk catches a cycle: if A holds B, then adding A to B passes the checks above,
    // since A itself is neither nested nor started.
    for (TweenId up = parent(); !up.IsNull();) {
        const TweenCore* outer = Find(up);
        if (!outer) break;
        if (outer == tween) return refuse("the tween holds this sequence");
        up = outer->parent();
    }
    // An endless child has infinite length, which would make duration_ infinite too. The loop
    // count must change here, before the callers read Length().
    if (tween->loops() == kEndless) {
        Log::Error(std::string("Sequence.") + what +
                   ": an endless tween inside a sequence plays its loop once");
        tween->SetLoops(1, tween->loopType());
    }
    return true;
}

void SequenceCore::Place(Item item, bool first) {
    if (first) {
        // Goes before items that also start at 0, which matters when the prepended tween has no
        // length.
        items_.insert(items_.begin(), std::move(item));
        return;
    }
    // upper_bound lands after equal starts: adding 1 to 0, 1, 1, 2 puts it just before the 2.
    auto at = std::upper_bound(items_.begin(), items_.end(), item.start,
                               [](float start, const Item& i) { return start < i.start; });
    items_.insert(at, std::move(item));
}

void SequenceCore::Extend(float to) {
    duration_ = std::max(duration_, to);
}

bool SequenceCore::AddTween(TweenRef tween, float at) {
    TweenCore* core = Find(tween.id());
    if (!Accept(core, "Add")) return false;
    at = std::max(at, 0.f);
    // Length is read once, with delay and loops: delay 0.5 and two loops of 1 second make 2.5.
    // Options changed on the child afterwards do not update the item or duration_.
    const auto length = static_cast<float>(core->Length());
    core->SetParent(id());
    Place({at, length, core->id(), {}});
    lastStart_ = at;
    Extend(at + length);
    return true;
}

void SequenceCore::AddCallback(std::function<void()> fn, float at) {
    if (dead()) return;
    if (started()) {
        Log::Error("Sequence: the sequence has already started; the callback is left out");
        return;
    }
    if (!fn) return;
    at = std::max(at, 0.f);
    Place({at, 0, {}, std::move(fn)});
    Extend(at);
}

// An interval stores no item. It only moves the end and the start that Join uses.
void SequenceCore::AddInterval(float at, float seconds) {
    if (dead()) return;
    if (started()) {
        Log::Error("Sequence: the sequence has already started; the interval is left out");
        return;
    }
    lastStart_ = at;
    Extend(at + std::max(seconds, 0.f));
}

bool SequenceCore::PrependTween(TweenRef tween) {
    TweenCore* core = Find(tween.id());
    if (!Accept(core, "Prepend")) return false;
    const auto length = static_cast<float>(core->Length());
    // Shifts the existing items before the new one goes in at 0, so it is not shifted itself. A 2
    // second tween before a 3 second timeline gives 5.
    for (Item& item : items_) item.start += length;
    duration_ += length;
    core->SetParent(id());
    Place({0, length, core->id(), {}}, true);
    lastStart_ = 0;
    return true;
}

void SequenceCore::PrependInterval(float seconds) {
    if (dead()) return;
    if (started()) {
        Log::Error("Sequence: the sequence has already started; the interval is left out");
        return;
    }
    seconds = std::max(seconds, 0.f);
    for (Item& item : items_) item.start += seconds;
    duration_ += seconds;
    lastStart_ = 0;
}

void SequenceCore::Render(const Progress& p, bool fire) {
    // An ease may overshoot 0..1, so the position is held inside the timeline.
    const float pos = std::clamp(p.eased * duration_, 0.f, duration_);
    const bool yoyo = loopType() == LoopType::Yoyo;
    if (begun_ && p.loop < loopSeen_) {
        // Moved back across a loop boundary: start over and replay up to the new loop quietly.
        RewindItems();
        begun_ = false;
        fire = false;
    }
    if (!begun_) {
        begun_ = true;
        loopSeen_ = 0;
        cursor_ = 0;
        includeCursor_ = true;
    }
    // Finishes each loop passed since the last render, so a long step skips no callback. In a Yoyo
    // of length 2, going from 1.5 to 1.8 on the way back runs 1.5 to 2 here, then 2 to 1.8 below.
    while (loopSeen_ < p.loop) {
        const bool backward = yoyo && loopSeen_ % 2 == 1;
        const float loopEnd = backward ? 0.f : duration_;
        if (!RunSpan(cursor_, loopEnd, includeCursor_, fire)) return;
        cursor_ = loopEnd;
        // Keeps a callback at a Yoyo turning point from firing twice.
        includeCursor_ = false;
        ++loopSeen_;
        if (!yoyo) {
            RewindItems();
            if (dead()) return;
            cursor_ = 0;
            // A new Restart loop fires the callbacks at time 0 again.
            includeCursor_ = true;
        }
    }
    // When a callback interrupts the run, cursor_ is left alone, since a seek made by that
    // callback may already have moved it.
    if (!RunSpan(cursor_, pos, includeCursor_, fire)) return;
    cursor_ = pos;
    includeCursor_ = false;
}

// The token is the seek count at entry; a changed count or a dead sequence after a child or
// callback ran ends the span. Items cannot be added during playback, so the item references stay
// valid across callbacks.
bool SequenceCore::RunSpan(float from, float to, bool includeFrom, bool fire) {
    const std::uint32_t token = seeks();
    if (to > from || (to == from && includeFrom)) {
        for (std::size_t i = 0; i < items_.size(); ++i) {
            const Item& item = items_[i];
            if (item.callback) {
                const bool reached =
                    item.start <= to && (includeFrom ? item.start >= from : item.start > from);
                if (reached && fire) {
                    item.callback();
                    if (Interrupted(token)) return false;
                }
                continue;
            }
            if (item.tween.IsNull() || item.start > to) continue;
            TweenCore* tween = Find(item.tween);
            // A finished child is not sought again, so it does not overwrite a later item that
            // drives the same property.
            if (!tween || tween->finished()) continue;
            // Seek clamps to the child's length, so a child passed over in one step still gets its
            // end value.
            tween->Seek(static_cast<double>(to - item.start), fire);
            if (Interrupted(token)) return false;
        }
    } else if (to < from) {
        for (std::size_t i = items_.size(); i-- > 0;) {
            const Item& item = items_[i];
            if (item.callback) {
                if (fire && item.start >= to && item.start < from) {
                    item.callback();
                    if (Interrupted(token)) return false;
                }
                continue;
            }
            // The child is still at its end at this position. For an item from 1 to 3, going back
            // to 3 skips it, and going back to 2.5 seeks it to 1.5.
            if (item.tween.IsNull() || item.start + item.length <= to) continue;
            TweenCore* tween = Find(item.tween);
            // Seeking a child that has not started would start it and take its start values while
            // playing backward.
            if (!tween || !tween->started()) continue;
            tween->Seek(static_cast<double>(to - item.start), fire);
            if (Interrupted(token)) return false;
        }
    }
    return true;
}

void SequenceCore::RewindItems() {
    // Last to first, so that of several items on one property the earliest has the final word.
    // With x going 0 to 1 and then 1 to 2, x ends on 0; the other order would leave it at 1.
    for (std::size_t i = items_.size(); i-- > 0;) {
        if (TweenCore* tween = Find(items_[i].tween)) tween->Rewind();
    }
}

// Replaces the default, which would render position 0 as a span. Clearing begun_ makes the next
// Render start over from loop 0.
void SequenceCore::RewindState() {
    RewindItems();
    begun_ = false;
    loopSeen_ = 0;
    cursor_ = 0;
    includeCursor_ = true;
}

// Children are not run by the system, so they must die with the sequence.
void SequenceCore::OnKilled() {
    for (const Item& item : items_) {
        if (TweenCore* tween = Find(item.tween)) tween->Kill();
    }
}

}  // namespace qw
