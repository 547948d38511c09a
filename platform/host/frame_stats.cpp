/*
 * Keeps the latest frames' figures in ring buffers and sums them up as JSON on request. Work times
 * and drawn flags move in step, while intervals have their own position because a frame may come
 * without one. Json computes its figures afresh, and none of them depends on the order inside a
 * ring.
 */
#include "platform/host/frame_stats.hpp"

#include <algorithm>
#include <cstdio>
#include <numeric>

namespace qw {
namespace {

// While the ring grows, next stays 0, so once it is full the first value overwritten is the
// oldest.
template <class T>
void Push(std::vector<T>& ring, std::size_t& next, T value) {
    if (ring.size() < FrameStats::kCapacity) {
        ring.push_back(value);
        return;
    }
    ring[next] = value;
    next = (next + 1) % FrameStats::kCapacity;
}

double Mean(const std::vector<double>& v) {
    return v.empty() ? 0 : std::accumulate(v.begin(), v.end(), 0.0) / static_cast<double>(v.size());
}

// The q-quantile (0..1) by the nearest rank.
double Quantile(std::vector<double> v, double q) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    // Adding 0.5 rounds to the nearest index: for 20 values and q = 0.95, 18.05 + 0.5 is cut to
    // 18, the 19th smallest.
    const auto rank = static_cast<std::size_t>(q * static_cast<double>(v.size() - 1) + 0.5);
    return v[std::min(rank, v.size() - 1)];
}

std::string Fixed(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.3f", v);
    return buf;
}

}  // namespace

void FrameStats::Add(double workMs, double intervalMs, bool drawn) {
    // A copy, so that the first Push does not move next_ and both rings write the same slot.
    std::size_t slot = next_;
    Push(drawn_, slot, drawn);
    Push(work_, next_, workMs);
    // An interval of 0 or less is left out, so it cannot pull the mean down.
    if (intervalMs > 0) Push(interval_, nextInterval_, intervalMs);
}

void FrameStats::Clear() {
    work_.clear();
    drawn_.clear();
    interval_.clear();
    // Both positions must return to 0 with the emptied rings, or later overwriting would not start
    // at the oldest value.
    next_ = 0;
    nextInterval_ = 0;
}

std::string FrameStats::Json() const {
    // max_element on an empty vector returns end(), which must not be read.
    const double workMax = work_.empty() ? 0 : *std::max_element(work_.begin(), work_.end());
    const auto drawn = std::count(drawn_.begin(), drawn_.end(), true);
    return "{\"frames\":" + std::to_string(work_.size()) + ",\"drawn\":" + std::to_string(drawn) +
           ",\"workMeanMs\":" + Fixed(Mean(work_)) +
           ",\"workP50Ms\":" + Fixed(Quantile(work_, 0.5)) +
           ",\"workP95Ms\":" + Fixed(Quantile(work_, 0.95)) + ",\"workMaxMs\":" + Fixed(workMax) +
           ",\"intervalMeanMs\":" + Fixed(Mean(interval_)) +
           ",\"intervalP95Ms\":" + Fixed(Quantile(interval_, 0.95)) + "}";
}

}  // namespace qw
