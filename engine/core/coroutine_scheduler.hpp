#pragma once
// Runs the tasks started on components: resumes each when its wait is over, ends the tasks
// of a component when the component's object is hidden or destroyed.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/object.hpp"
#include "engine/core/task.hpp"

namespace qw {

class World;
class Component;

struct CoroutineEntry {
    CoroutineScheduler* scheduler = nullptr;
    ObjectId owner;
    Task::Handle root = nullptr;
    coro::coroutine_handle<> current = nullptr;  // the innermost task, resumed next
    double wakeTime = 0;
    std::uint64_t wakeFrame = 0;
    bool running = false;
    bool cancelled = false;
    bool finished = false;
};

class CoroutineScheduler {
  public:
    explicit CoroutineScheduler(World& world) : world_(world) {}
    ~CoroutineScheduler();
    CoroutineScheduler(const CoroutineScheduler&) = delete;
    CoroutineScheduler& operator=(const CoroutineScheduler&) = delete;

    void Start(Component& owner, Task task);
    void StopOwner(const Component& owner);
    void Tick();  // resumes every task whose wait is over, in the order they were started
    std::size_t size() const { return entries_.size(); }

    const World& world() const { return world_; }

  private:
    void Resume(CoroutineEntry& e);
    void Finish(CoroutineEntry& e);
    void Sweep();

    World& world_;
    std::vector<std::unique_ptr<CoroutineEntry>> entries_;
    int ticking_ = 0;
};

}  // namespace qw
