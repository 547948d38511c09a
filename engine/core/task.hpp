#pragma once
// Task: a coroutine started on a component, used for timed sequences written as straight
// code. Inside a Task:
//   co_await WaitSeconds(0.5f);  // resumes on the first frame at least 0.5 s of game time later
//   co_await NextFrame();        // resumes in the next frame
//   co_await OtherTask();        // runs a nested task to its end
// Start one with Component::StartCoroutine. Member-function coroutines are safe (the
// component outlives its tasks); a lambda coroutine must not capture anything by value or
// reference that dies before it ends.
#include <exception>
#include <utility>

#include "engine/core/coro.hpp"

namespace qw {

class CoroutineScheduler;
struct CoroutineEntry;

class Task {
  public:
    struct promise_type {
        CoroutineEntry* entry = nullptr;                  // set when scheduled
        coro::coroutine_handle<> continuation = nullptr;  // the task awaiting this one
        std::exception_ptr error;

        Task get_return_object() {
            return Task(coro::coroutine_handle<promise_type>::from_promise(*this));
        }
        coro::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            coro::coroutine_handle<> await_suspend(coro::coroutine_handle<promise_type> h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = coro::coroutine_handle<promise_type>;

    Task() = default;
    explicit Task(Handle h) : h_(h) {}
    Task(Task&& o) noexcept : h_(std::exchange(o.h_, nullptr)) {}
    Task& operator=(Task&& o) noexcept {
        if (this != &o) {
            Reset();
            h_ = std::exchange(o.h_, nullptr);
        }
        return *this;
    }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task() { Reset(); }

    bool valid() const { return h_ != nullptr; }
    Handle release() { return std::exchange(h_, nullptr); }

    // Awaiting a task runs it inside the awaiting one.
    bool await_ready() const noexcept { return !h_ || h_.done(); }
    coro::coroutine_handle<> await_suspend(Handle outer) noexcept;
    void await_resume();

  private:
    void Reset() {
        if (h_) h_.destroy();
        h_ = nullptr;
    }
    Handle h_ = nullptr;
};

struct WaitSeconds {
    float seconds;
    explicit WaitSeconds(float s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Task::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Task::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

}  // namespace qw
