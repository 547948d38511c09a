/*
 * Checks that jobs posted to a World's MainThreadQueue wait for the next Step and run there, on
 * the stepping thread, before that frame's component hooks. The tests post jobs that write to
 * local lists or counters, then step the world or destroy it and look at what was written.
 * Destroying the world closes its queue.
 */
#include "engine/core/main_thread_queue.hpp"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/core/world.hpp"

namespace qw::test {
namespace {

constexpr float kDt = 1.f / 60.f;

// Writes what it sees into a shared list: the order of a frame's phases.
class PhaseRecorder : public Component {
  public:
    explicit PhaseRecorder(std::vector<std::string>& log) : log_(log) {}

  protected:
    void OnFirstFrame() override { log_.push_back("first-frame"); }
    void OnUpdate() override { log_.push_back("update"); }

  private:
    std::vector<std::string>& log_;
};

TEST(MainThreadQueue, WorkFromOtherThreadsRunsOnTheMainThreadBeforeTheFramesHooks) {
    World world;
    std::vector<std::string> log;
    world.CreateObject("recorder")->AddComponent<PhaseRecorder>(log);
    const std::thread::id mainId = std::this_thread::get_id();
    std::vector<std::thread::id> ranOn;

    std::vector<std::thread> workers;
    for (int t = 0; t < 4; ++t) {
        // Each worker holds its own copy of the queue pointer. The jobs write to ranOn and log
        // without a lock because they run only inside Step, after the workers are joined.
        workers.emplace_back([&, queue = world.mainThread()] {
            for (int i = 0; i < 50; ++i)
                queue->Post([&] {
                    ranOn.push_back(std::this_thread::get_id());
                    // Folds a run of jobs into one entry. A job that ran after a hook would add a
                    // second "job" and fail the comparison.
                    if (log.empty() || log.back() != "job") log.push_back("job");
                });
        });
    }
    for (auto& w : workers) w.join();
    EXPECT_TRUE(log.empty());  // nothing runs before a frame

    world.Step(kDt);
    ASSERT_EQ(ranOn.size(), 200u);
    for (auto id : ranOn) EXPECT_EQ(id, mainId);
    EXPECT_EQ(log, (std::vector<std::string>{"job", "first-frame", "update"}));
}

TEST(MainThreadQueue, KeepsTheOrderOfPostsAndHoldsJobsPostedWhileItRunsForTheNextFrame) {
    World world;
    std::vector<int> order;
    auto& queue = *world.mainThread();
    queue.Post([&] {
        order.push_back(1);
        // Posted while the queue is being run, so it must wait for the second Step even though the
        // first is still at work.
        queue.Post([&] { order.push_back(3); });
    });
    queue.Post([&] { order.push_back(2); });

    world.Step(kDt);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    world.Step(kDt);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

TEST(MainThreadQueue, AClosedQueueDropsWhatWaitsAndWhatComesLater) {
    std::shared_ptr<MainThreadQueue> queue;
    int ran = 0;
    {
        World world;
        // The shared pointer keeps the queue alive after the world is gone, so its closed state
        // can be inspected.
        queue = world.mainThread();
        queue->Post([&] { ++ran; });
    }
    EXPECT_TRUE(queue->closed());
    EXPECT_EQ(queue->pending(), 0u);
    EXPECT_FALSE(queue->Post([&] { ++ran; }));
    EXPECT_EQ(queue->RunPending(), 0u);
    EXPECT_EQ(ran, 0);
}

}  // namespace
}  // namespace qw::test
