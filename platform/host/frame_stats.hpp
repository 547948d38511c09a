#pragma once
// Frame times of the running program (the desktop window, the browser), for measuring: per
// frame, the time its work took (input, the frame's step, building and drawing the draw list,
// presenting) and the time since the previous frame began, and whether it was drawn (a frame
// that would show what is on screen already is not). Keeps the last kCapacity frames.
#include <cstddef>
#include <string>
#include <vector>

namespace qw {

class FrameStats {
  public:
    static constexpr std::size_t kCapacity = 3600;

    // Times in milliseconds; interval <= 0 (the first frame) is not counted as an interval.
    void Add(double workMs, double intervalMs, bool drawn = true);
    void Clear();
    std::size_t count() const { return work_.size(); }

    // {"frames":N,"drawn":N,"workMeanMs":..,"workP50Ms":..,"workP95Ms":..,"workMaxMs":..,
    //  "intervalMeanMs":..,"intervalP95Ms":..}; the figures are 0 without frames.
    std::string Json() const;

  private:
    std::vector<double> work_;
    std::vector<bool> drawn_;  // beside work_, slot for slot
    std::vector<double> interval_;
    std::size_t next_ = 0;  // the slot the next frame overwrites once full
    std::size_t nextInterval_ = 0;
};

}  // namespace qw
