#pragma once
// Sequence: a timeline of tweens, intervals and callbacks that plays as one tween
// (Tweens::NewSequence). Tweens added to it are run by it, not by the system; set their
// options before adding them. The timeline is fixed once the sequence starts: adding to a
// started sequence is refused with an error.
//
// Items are placed by time: Append at the end, Join with the last tween or interval added,
// Insert at a given time, Prepend before everything. Callbacks fire when the play position
// reaches them (in either direction on a Yoyo loop). A Restart loop puts every item back to
// its start values before playing again. Sequences ease linearly unless told otherwise, and
// Incremental loops play as Restart. A sequence dies with its owner; an item whose own
// owner dies only stops changing its property.
#include <functional>

#include "engine/tween/tween_ref.hpp"

namespace qw {

class Sequence : public TweenControl<Sequence> {
  public:
    Sequence() = default;
    explicit Sequence(TweenId id) : TweenControl(id) {}
    bool operator==(const Sequence& o) const { return id_ == o.id_; }
    // The sequence as a tween, to nest it in another sequence.
    operator TweenRef() const { return TweenRef(id_); }  // NOLINT: implicit by design

    Sequence& Append(TweenRef tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> fn);
    // Starts together with the last tween or interval added.
    Sequence& Join(TweenRef tween);
    Sequence& Insert(float at, TweenRef tween);
    Sequence& InsertCallback(float at, std::function<void()> fn);
    // Shifts everything later by the tween's length and puts it first.
    Sequence& Prepend(TweenRef tween);
    Sequence& PrependInterval(float seconds);
};

extern template class TweenControl<Sequence>;

}  // namespace qw
