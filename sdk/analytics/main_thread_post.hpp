#pragma once
// How the services hand work to the main thread: a function that queues a job to run there at
// the start of a frame. It may be called from any thread.
#include <functional>

namespace qw::sdk {

using MainThreadPost = std::function<void(std::function<void()> job)>;

}  // namespace qw::sdk
