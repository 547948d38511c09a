#pragma once
// A log of every frame for measuring where frames are slow: one line per frame with its
// number, the wall time its work took (input, the step, building and drawing the draw list,
// presenting), the processor time the main thread spent on it (which a busy machine inflates
// far less than the wall time), whether it was drawn, and the phase the program was in. The
// phase is the automation dump field "phase" when the scene registers one (the game names its
// shown screens and the level's state there), else "-". Tab-separated text with a header line:
//   frame	ms	cpuMs	drawn	phase
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>

namespace qw {

class AutomationRegistry;

// The wall time and the calling thread's processor time since Start.
class FrameTimer {
  public:
    void Start();
    double WallMs() const;
    double CpuMs() const;

  private:
    std::chrono::steady_clock::time_point wall_{};
    double cpuStartMs_ = 0;
};

class FrameLog {
  public:
    static constexpr const char* kPhaseField = "phase";

    // The log written to file (made or emptied, its folder made when missing); nullptr with
    // the reason in error when it cannot be written.
    static std::unique_ptr<FrameLog> Open(const std::string& file, std::string& error);
    ~FrameLog();
    FrameLog(const FrameLog&) = delete;
    FrameLog& operator=(const FrameLog&) = delete;

    // The phase now, read from the registry's "phase" field ("-" without one; tabs and line
    // breaks in it become spaces).
    static std::string PhaseOf(const AutomationRegistry& registry);

    void Add(long long frame, double ms, double cpuMs, bool drawn, const std::string& phase);
    // A frame timed by timer, up to now.
    void Add(long long frame, const FrameTimer& timer, bool drawn, const std::string& phase) {
        Add(frame, timer.WallMs(), timer.CpuMs(), drawn, phase);
    }
    // False once a line could not be written (the reason is logged once).
    bool ok() const { return ok_; }
    const std::string& file() const { return file_; }

  private:
    FrameLog(std::FILE* out, std::string file) : out_(out), file_(std::move(file)) {}

    std::FILE* out_;
    std::string file_;
    bool ok_ = true;
};

}  // namespace qw
