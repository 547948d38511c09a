#pragma once
// A log of every frame for measuring where frames are slow: one line per frame with its
// number, the wall time its work took (input, the step, building and drawing the draw list,
// presenting), the processor time the main thread spent on it (which a busy machine inflates
// far less than the wall time), whether it was drawn, the phase the program was in, and that
// processor time split in two: the step (input and the frame's logic) and the draw (building
// the draw list, uploading and drawing, presenting). The phase is the automation dump field
// "phase" when the scene registers one (the game names its shown screens and the level's state
// there), else "-". Tab-separated text with a header line:
//   frame	ms	cpuMs	drawn	phase	stepCpuMs	drawCpuMs
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>

namespace qw {

class AutomationRegistry;

// One frame's times, in milliseconds: its wall time, the main thread's processor time, and
// that processor time's two parts (stepCpuMs + drawCpuMs == cpuMs).
struct FrameTimes {
    double ms = 0;
    double cpuMs = 0;
    double stepCpuMs = 0;
    double drawCpuMs = 0;
};

// The wall time and the calling thread's processor time since Start, split where EndStep is
// called: the step before it, the draw after it. Without EndStep the whole frame is its step.
class FrameTimer {
  public:
    void Start();
    // The frame's step ends and its draw begins (a second call moves the split).
    void EndStep();
    // The frame up to now.
    FrameTimes Times() const;

  private:
    std::chrono::steady_clock::time_point wall_{};
    double cpuStartMs_ = 0;
    double cpuStepEndMs_ = -1;  // below 0: the step has not ended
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

    // One frame's line (its times taken before its phase is read: reading it is not part of
    // the frame's work).
    void Add(long long frame, const FrameTimes& times, bool drawn, const std::string& phase);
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
