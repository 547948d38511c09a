#pragma once
// MainThreadQueue: work handed to the main thread from anywhere: a worker thread, an outside
// service's callback, or the main thread itself when the work must wait for the next frame.
// The world runs everything posted at the start of its next frame, before any hook, in the
// order it was posted. Work posted while the queue runs waits for the frame after, so a job
// that posts itself again runs once per frame.
//
// Threads that outlive the world keep the queue by shared pointer; once the world has closed
// it, posting drops the work (the objects it would reach are gone).
#include <cstddef>
#include <functional>
#include <mutex>
#include <vector>

namespace qw {

class MainThreadQueue {
  public:
    using Job = std::function<void()>;

    // Any thread. False when the queue is closed and the job was dropped.
    bool Post(Job job);
    // Main thread: runs the jobs posted before the call; returns how many ran.
    std::size_t RunPending();
    // Drops the jobs waiting and every later post.
    void Close();

    std::size_t pending() const;
    bool closed() const;

  private:
    mutable std::mutex mutex_;
    std::vector<Job> jobs_;
    bool closed_ = false;
};

}  // namespace qw
