/*
 * Turns calls on a copyable handle into calls on the tween it names. The handle stores only an id,
 * so each method looks the core up again through core() and keeps no pointer between calls. When
 * the lookup fails, setters skip their work and still return the handle, while queries answer
 * false or zero, so a chain may outlive its tween.
 */
#include "engine/tween/tween_ref.hpp"

#include <utility>

#include "engine/tween/sequence.hpp"
#include "engine/tween/tween_core.hpp"

namespace qw {

template <class Self>
TweenCore* TweenControl<Self>::core() const {
    return TweenCore::Find(id_);
}

template <class Self>
Self& TweenControl<Self>::SetEase(Ease ease) {
    if (TweenCore* c = core()) c->SetEase(ease);
    // Self must derive from TweenControl<Self>; the cast gives the caller its own handle type
    // back, so a chain can go on with that type's methods.
    return static_cast<Self&>(*this);
}

template <class Self>
Self& TweenControl<Self>::SetEase(AnimationCurve curve) {
    if (TweenCore* c = core()) c->SetCurve(std::move(curve));
    return static_cast<Self&>(*this);
}

template <class Self>
Self& TweenControl<Self>::SetDelay(float seconds) {
    if (TweenCore* c = core()) c->SetDelay(seconds);
    return static_cast<Self&>(*this);
}

template <class Self>
Self& TweenControl<Self>::SetLoops(int count, LoopType type) {
    if (TweenCore* c = core()) c->SetLoops(count, type);
    return static_cast<Self&>(*this);
}

template <class Self>
Self& TweenControl<Self>::SetRelative(bool relative) {
    if (TweenCore* c = core()) c->SetRelative(relative);
    return static_cast<Self&>(*this);
}

template <class Self>
Self& TweenControl<Self>::OnStart(std::function<void()> fn) {
    // When the id no longer resolves, the callback is not stored and its captures go away with the
    // parameter.
    if (TweenCore* c = core()) c->SetOnStart(std::move(fn));
    return static_cast<Self&>(*this);
}

template <class Self>
Self& TweenControl<Self>::OnUpdate(std::function<void()> fn) {
    if (TweenCore* c = core()) c->SetOnUpdate(std::move(fn));
    return static_cast<Self&>(*this);
}

template <class Self>
Self& TweenControl<Self>::OnComplete(std::function<void()> fn) {
    if (TweenCore* c = core()) c->SetOnComplete(std::move(fn));
    return static_cast<Self&>(*this);
}

template <class Self>
Self& TweenControl<Self>::Pause() {
    if (TweenCore* c = core()) c->SetPaused(true);
    return static_cast<Self&>(*this);
}

template <class Self>
Self& TweenControl<Self>::Play() {
    if (TweenCore* c = core()) c->SetPaused(false);
    return static_cast<Self&>(*this);
}

template <class Self>
Self& TweenControl<Self>::Goto(float seconds) {
    if (TweenCore* c = core()) c->Goto(seconds);
    return static_cast<Self&>(*this);
}

template <class Self>
void TweenControl<Self>::Kill(bool complete) {
    TweenCore* c = core();
    if (!c) return;
    if (complete) {
        c->Complete(true);
        // OnComplete may have killed it already; the id then no longer resolves.
        c = core();
        if (!c) return;
    }
    // Reached without complete, or when the core still resolves after completing.
    c->Kill();
}

template <class Self>
bool TweenControl<Self>::IsActive() const {
    const TweenCore* c = core();
    // The owner is checked too because a core can still resolve after its owner has gone: a paused
    // one stays until the next tick kills it.
    return c && c->OwnerAlive();
}

template <class Self>
bool TweenControl<Self>::IsPlaying() const {
    const TweenCore* c = core();
    return c && c->IsPlaying();
}

template <class Self>
float TweenControl<Self>::Elapsed() const {
    const TweenCore* c = core();
    if (!c) return 0;
    // time() also counts the delay. With a delay of 0.5, a time of 0.25 gives -0.25 and so 0, and
    // a time of 2 gives 1.5.
    const double played = c->time() - c->delay();
    return played > 0 ? static_cast<float>(played) : 0.f;
}

template <class Self>
float TweenControl<Self>::Duration() const {
    const TweenCore* c = core();
    return c ? c->duration() : 0.f;
}

template <class Self>
int TweenControl<Self>::Loops() const {
    const TweenCore* c = core();
    return c ? c->loops() : 0;
}

// The method bodies are in this source file, so other files link against these instantiations; a
// new Self type needs its own line here.
template class TweenControl<TweenRef>;
template class TweenControl<Sequence>;

}  // namespace qw
