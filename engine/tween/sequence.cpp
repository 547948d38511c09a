/*
 * Forwards the chainable calls of a Sequence handle to its SequenceCore, choosing the time at
 * which each item goes. The handle holds only an id, looked up again on every call, so calls on a
 * dead sequence do nothing and still return the handle.
 */
#include "engine/tween/sequence.hpp"

#include <utility>

#include "engine/tween/sequence_core.hpp"

namespace qw {
namespace {

// Null both for a dead id and for the id of a tween that is not a sequence.
SequenceCore* Timeline(TweenId id) {
    return dynamic_cast<SequenceCore*>(TweenCore::Find(id));
}

}  // namespace

Sequence& Sequence::Append(TweenRef tween) {
    if (auto* s = Timeline(id_)) s->AddTween(tween, s->end());
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (auto* s = Timeline(id_)) s->AddInterval(s->end(), seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> fn) {
    if (auto* s = Timeline(id_)) s->AddCallback(std::move(fn), s->end());
    return *this;
}

// AddCallback leaves lastStart alone, so a Join after AppendCallback still lines up with the tween
// or interval before it.
Sequence& Sequence::Join(TweenRef tween) {
    if (auto* s = Timeline(id_)) s->AddTween(tween, s->lastStart());
    return *this;
}

Sequence& Sequence::Insert(float at, TweenRef tween) {
    if (auto* s = Timeline(id_)) s->AddTween(tween, at);
    return *this;
}

Sequence& Sequence::InsertCallback(float at, std::function<void()> fn) {
    if (auto* s = Timeline(id_)) s->AddCallback(std::move(fn), at);
    return *this;
}

Sequence& Sequence::Prepend(TweenRef tween) {
    if (auto* s = Timeline(id_)) s->PrependTween(tween);
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    if (auto* s = Timeline(id_)) s->PrependInterval(seconds);
    return *this;
}

}  // namespace qw
