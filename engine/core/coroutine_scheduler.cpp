/*
 * Drives coroutine chains that belong to components. Start runs a new task at once, up to its
 * first suspension; the awaiters write a wake time and frame into the chain's entry, and Tick
 * resumes entries once both have been reached. Awaiting a task inside another moves the entry's
 * current handle inward, and the inner task's final suspension moves it back out. Finish destroys
 * the root and flags the entry, which Sweep erases later, so the list does not shrink under a
 * running Tick.
 */
#include "engine/core/coroutine_scheduler.hpp"

#include "engine/core/component.hpp"
#include "engine/core/world.hpp"

namespace qw {
namespace {

// Half a microsecond of slack: a wait of 0.5 s at 60 frames a second ends after exactly 30
// frames although the summed frame times fall a hair short of 0.5.
constexpr double kWaitSlack = 5e-7;

}  // namespace

// Transfers control straight to the awaiting task. The root has no continuation, so the noop
// handle ends the resume() call in Resume, which then finds root.done() true.
coro::coroutine_handle<> Task::promise_type::FinalAwaiter::await_suspend(
    coro::coroutine_handle<promise_type> h) noexcept {
    promise_type& p = h.promise();
    if (p.continuation) {
        if (p.entry) p.entry->current = p.continuation;
        return p.continuation;
    }
    return coro::noop_coroutine();
}

coro::coroutine_handle<> Task::await_suspend(Handle outer) noexcept {
    // The inner task inherits the chain's entry, so a wait inside it can record its wake data
    // there.
    h_.promise().entry = outer.promise().entry;
    h_.promise().continuation = outer;
    if (h_.promise().entry) h_.promise().entry->current = h_;
    return h_;
}

void Task::await_resume() {
    if (h_ && h_.promise().error) std::rethrow_exception(h_.promise().error);
}

void WaitSeconds::await_suspend(Task::Handle h) const noexcept {
    CoroutineEntry* e = h.promise().entry;
    if (!e) return;
    const Time& t = e->scheduler->world().time();
    e->current = h;
    e->wakeTime = t.time + static_cast<double>(seconds);
    // Asking for a later frame as well makes a wait of zero seconds still give up one frame.
    e->wakeFrame = t.frameCount + 1;
}

void NextFrame::await_suspend(Task::Handle h) const noexcept {
    CoroutineEntry* e = h.promise().entry;
    if (!e) return;
    const Time& t = e->scheduler->world().time();
    e->current = h;
    e->wakeTime = 0;
    e->wakeFrame = t.frameCount + 1;
}

CoroutineScheduler::~CoroutineScheduler() {
    for (auto& e : entries_)
        if (!e->finished && e->root) e->root.destroy();
}

void CoroutineScheduler::Start(Component& owner, Task task) {
    auto entry = std::make_unique<CoroutineEntry>();
    entry->scheduler = this;
    entry->owner = owner.id();
    entry->root = task.release();
    entry->current = entry->root;
    entry->root.promise().entry = entry.get();
    // The entry is on the heap, so this reference survives growth of entries_ when the task starts
    // others.
    CoroutineEntry& e = *entry;
    entries_.push_back(std::move(entry));
    ++owner.coroutines_;
    Resume(e);
    if (ticking_ == 0) Sweep();
}

void CoroutineScheduler::StopOwner(const Component& owner) {
    for (auto& e : entries_) {
        if (e->finished || e->owner != owner.id()) continue;
        if (e->running) {
            e->cancelled = true;  // ended as soon as it suspends
        } else {
            Finish(*e);
        }
    }
    if (ticking_ == 0) Sweep();
}

void CoroutineScheduler::Tick() {
    ++ticking_;
    const Time& t = world_.time();
    // Tasks started during the walk lie beyond count: Start has already run them once.
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
        CoroutineEntry& e = *entries_[i];
        if (e.finished || e.running) continue;
        if (t.frameCount < e.wakeFrame || t.time + kWaitSlack < e.wakeTime) continue;
        Resume(e);
    }
    --ticking_;
    Sweep();
}

void CoroutineScheduler::Resume(CoroutineEntry& e) {
    e.running = true;
    e.current.resume();
    e.running = false;
    if (e.root.done()) {
        // Copied out first, because Finish destroys the promise that holds it.
        std::exception_ptr error = e.root.promise().error;
        Finish(e);
        if (error) {
            if (ticking_ == 0) Sweep();
            std::rethrow_exception(error);
        }
    } else if (e.cancelled) {
        Finish(e);
    }
}

void CoroutineScheduler::Finish(CoroutineEntry& e) {
    if (e.finished) return;
    e.finished = true;
    e.root.destroy();
    e.root = nullptr;
    e.current = nullptr;
    // The owner is looked up by id because it may be gone before its tasks are finished.
    if (auto* owner = static_cast<Component*>(Object::Resolve(e.owner))) --owner->coroutines_;
}

void CoroutineScheduler::Sweep() {
    std::erase_if(entries_, [](const std::unique_ptr<CoroutineEntry>& e) { return e->finished; });
}

}  // namespace qw
