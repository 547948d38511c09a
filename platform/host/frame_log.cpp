/*
 * Times frames and writes them as lines of tab-separated text. A FrameTimer records the clocks at
 * Start and EndStep, and Times measures from those marks up to now. FrameLog::Open creates the
 * file and its header, PhaseOf supplies the phase column, and Add writes a frame's line. The
 * timer's calls belong on one thread, since its processor clock counts the calling thread alone.
 */
#include "platform/host/frame_log.hpp"

#include <cerrno>
#include <cstring>
#include <ctime>
#include <exception>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/automation/automation_registry.hpp"
#include "engine/core/log.hpp"

namespace qw {
namespace {

// Seconds and nanoseconds joined as milliseconds: 2 s and 500000 ns give 2000.5. If the clock
// cannot be read the result is 0.
double ThreadCpuMs() {
    timespec t{};
    if (clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t) != 0) return 0;
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

}  // namespace

void FrameTimer::Start() {
    wall_ = std::chrono::steady_clock::now();
    cpuStartMs_ = ThreadCpuMs();
    // Forgets the last frame's split, which would otherwise be used when EndStep is not called.
    cpuStepEndMs_ = -1;
}

void FrameTimer::EndStep() {
    cpuStepEndMs_ = ThreadCpuMs();
}

FrameTimes FrameTimer::Times() const {
    FrameTimes t;
    // Read once, so that both parts end at the same moment and add up: start 100, step end 104 and
    // now 110 give 10 = 4 + 6.
    const double cpuNow = ThreadCpuMs();
    t.ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - wall_).count();
    t.cpuMs = cpuNow - cpuStartMs_;
    t.stepCpuMs = cpuStepEndMs_ < 0 ? t.cpuMs : cpuStepEndMs_ - cpuStartMs_;
    t.drawCpuMs = cpuStepEndMs_ < 0 ? 0 : cpuNow - cpuStepEndMs_;
    return t;
}

std::unique_ptr<FrameLog> FrameLog::Open(const std::string& file, std::string& error) {
    const std::filesystem::path parent = std::filesystem::path(file).parent_path();
    // A bare file name has no parent, so there is no folder to make.
    if (!parent.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(parent, ec);
        if (ec) {
            error = "cannot make folder '" + parent.string() + "': " + ec.message();
            return nullptr;
        }
    }
    std::FILE* out = std::fopen(file.c_str(), "wb");
    if (!out) {
        error = "cannot write frame log '" + file + "': " + std::strerror(errno);
        return nullptr;
    }
    // From here the log owns the open file, so the failed header below closes it through the
    // destructor.
    auto log = std::unique_ptr<FrameLog>(new FrameLog(out, file));
    if (std::fputs("frame\tms\tcpuMs\tdrawn\tphase\tstepCpuMs\tdrawCpuMs\n", out) < 0) {
        error = "cannot write frame log '" + file + "': " + std::strerror(errno);
        return nullptr;
    }
    return log;
}

FrameLog::~FrameLog() {
    // Closing flushes buffered lines, so a write error such as a full disk may first show here. It
    // is not reported again when Add has already logged one.
    if (std::fclose(out_) != 0 && ok_)
        Log::Error("frame log '" + file_ + "' not written in full: " + std::strerror(errno));
}

std::string FrameLog::PhaseOf(const AutomationRegistry& registry) {
    for (const AutomationRegistry::DumpField& f : registry.dumpFields()) {
        if (f.name != kPhaseField) continue;
        std::string phase;
        try {
            phase = f.jsonValue();
        } catch (const std::exception& e) {
            // A failing field puts its error in the phase column instead of stopping the frame
            // loop.
            return std::string("? ") + e.what();
        }
        // A JSON string stands for its text; any other value as it is written.
        const nlohmann::json value = nlohmann::json::parse(phase, nullptr, false);
        // The parse does not throw; text that is not JSON gives a discarded value, which is no
        // string, and stays as it is. "menu" in quotes is logged without them.
        if (value.is_string()) phase = value.get<std::string>();
        // A raw tab would shift the columns after the phase, and a line break would split the row.
        for (char& c : phase)
            if (c == '\t' || c == '\n' || c == '\r') c = ' ';
        return phase.empty() ? "-" : phase;
    }
    return "-";
}

void FrameLog::Add(long long frame, const FrameTimes& times, bool drawn, const std::string& phase) {
    if (!ok_) return;
    if (std::fprintf(out_, "%lld\t%.3f\t%.3f\t%d\t%s\t%.3f\t%.3f\n", frame, times.ms, times.cpuMs,
                     drawn ? 1 : 0, phase.c_str(), times.stepCpuMs, times.drawCpuMs) < 0) {
        ok_ = false;
        Log::Error("cannot write frame log '" + file_ + "': " + std::strerror(errno));
    }
}

}  // namespace qw
