#include "platform/headless/headless_runner.hpp"

namespace qw {

void HeadlessRunner::RunFrame() {
    if (wallClock_) wallClock_->AdvanceSeconds(frameTime_);
    for (auto& fn : before_) fn();
    world_.Step(frameTime_);
    for (auto& fn : after_) fn();
}

void HeadlessRunner::RunFrames(int count) {
    for (int i = 0; i < count; ++i) RunFrame();
}

void HeadlessRunner::RunSeconds(double seconds) {
    const double end = world_.time().time + seconds - 5e-7;
    while (world_.time().time < end) RunFrame();
}

}  // namespace qw
