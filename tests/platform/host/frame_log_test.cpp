/*
 * Checks the frame log, the timer whose figures it prints, and the phase text taken from the
 * automation registry. Rows added by hand are compared with the whole text of the file, and a
 * headless session is then run to see that a real frame loop produces the same columns. The files
 * live in scratch folders and are read back only after the log object is gone. The timer is tested
 * against a busy loop that burns a known amount of processor time.
 */
#include "platform/host/frame_log.hpp"

#include <gtest/gtest.h>

#include <ctime>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "engine/automation/automation_registry.hpp"
#include "tests/platform/headless_fixture.hpp"

namespace qw {
namespace {

// A file that cannot be opened gives an empty string, not an error, so a missing log shows up as a
// failed text comparison.
std::string ReadAll(const std::string& file) {
    std::ifstream in(file);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(FrameLog, WritesAHeaderAndOneLinePerFrame) {
    ScratchFolder folder("qw-frame-log-");
    // The test makes neither "made" nor "below", so Open has to create the missing parent folders
    // itself.
    const std::string file = folder.path() + "/made/below/frames.tsv";
    std::string error;
    {
        auto log = FrameLog::Open(file, error);
        ASSERT_TRUE(log) << error;
        // The braces hold ms, cpuMs, stepCpuMs and drawCpuMs in that order, while the file puts
        // the drawn and phase columns between the second and the third.
        log->Add(1, {4.25, 4.0, 3.0, 1.0}, true, "boot");
        // 17.0004 must come out as 17.000, because times are printed with three decimals.
        log->Add(2, {17.0004, 2.5, 2.5, 0}, false, "UIComicPanel+UICloudPanel");
        EXPECT_TRUE(log->ok());
    }
    EXPECT_EQ(ReadAll(file),
              "frame\tms\tcpuMs\tdrawn\tphase\tstepCpuMs\tdrawCpuMs\n"
              "1\t4.250\t4.000\t1\tboot\t3.000\t1.000\n"
              "2\t17.000\t2.500\t0\tUIComicPanel+UICloudPanel\t2.500\t0.000\n");
}

// Spends the calling thread's processor time until ms more of it have passed.
void SpendCpu(double ms) {
    // Reads this thread's processor clock in milliseconds: 2 s and 500000000 ns give 2500.
    // Sleeping would hardly move this clock, hence the busy loop.
    auto now = [] {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
    };
    const double end = now() + ms;
    // volatile keeps the compiler from dropping the additions as dead work.
    volatile unsigned sink = 0;
    while (now() < end) sink = sink + 1;
}

TEST(FrameTimer, SplitsTheProcessorTimeWhereTheStepEnds) {
    FrameTimer timer;
    timer.Start();
    SpendCpu(3);
    FrameTimes unsplit = timer.Times();  // no EndStep yet: all of it is the step
    EXPECT_GE(unsplit.cpuMs, 3);
    EXPECT_EQ(unsplit.stepCpuMs, unsplit.cpuMs);
    EXPECT_EQ(unsplit.drawCpuMs, 0);
    timer.EndStep();
    SpendCpu(2);
    const FrameTimes t = timer.Times();
    EXPECT_GE(t.stepCpuMs, 3);
    // The upper bound shows that EndStep froze the step's share: if the 2 ms spent afterwards
    // leaked in, this would read at least 5.
    EXPECT_LT(t.stepCpuMs, 3.5);
    EXPECT_GE(t.drawCpuMs, 2);
    EXPECT_NEAR(t.stepCpuMs + t.drawCpuMs, t.cpuMs, 1e-6);
    EXPECT_GE(t.ms, 0);

    timer.Start();  // a new frame forgets the last one's split
    SpendCpu(1);
    unsplit = timer.Times();
    EXPECT_EQ(unsplit.drawCpuMs, 0);
    // Without the restart the figure would hold all three spends, 3 + 2 + 1, so at least 6 ms.
    EXPECT_LT(unsplit.cpuMs, 3);
}

TEST(FrameLog, AFileThatCannotBeWrittenIsRefusedWithTheReason) {
    ScratchFolder folder("qw-frame-log-");
    std::string error;
    EXPECT_FALSE(FrameLog::Open(folder.path(), error));  // a folder
    EXPECT_NE(error.find("cannot write frame log '" + folder.path() + "'"), std::string::npos)
        << error;
    // A plain file now stands where the next path needs a folder, so Open fails at making folders
    // and gives a different reason from the one above.
    std::ofstream(folder.path() + "/file") << "x";
    // Emptied so that the next check cannot be met by text left from the first failure.
    error.clear();
    EXPECT_FALSE(FrameLog::Open(folder.path() + "/file/frames.tsv", error));
    EXPECT_NE(error.find("cannot make folder"), std::string::npos) << error;
}

// The field arrives as JSON text. A string is decoded, a number keeps its text, and a missing or
// empty value becomes "-", so the column is not left blank.
TEST(FrameLog, ThePhaseIsTheRegistrysPhaseField) {
    struct Case {
        const char* json;  // the field's value; nullptr: no field
        const char* phase;
    };
    const Case cases[] = {
        {nullptr, "-"},
        {R"("UIGamePanel Playing")", "UIGamePanel Playing"},
        {R"("a\tb\nc")", "a b c"},  // the log stays one line, its columns apart
        {R"("")", "-"},
        {"3", "3"},
    };
    for (const Case& c : cases) {
        AutomationRegistry registry;
        // A field under another name must not be taken for the phase.
        registry.AddDumpField("other", [] { return std::string(R"("not this")"); });
        if (c.json) registry.AddDumpField("phase", [json = std::string(c.json)] { return json; });
        EXPECT_EQ(FrameLog::PhaseOf(registry), c.phase) << (c.json ? c.json : "no field");
    }
    AutomationRegistry failing;
    // An exception from the field must not escape PhaseOf: its message is logged behind a question
    // mark instead.
    failing.AddDumpField("phase", []() -> std::string { throw std::runtime_error("no level"); });
    EXPECT_EQ(FrameLog::PhaseOf(failing), "? no level");
}

TEST(FrameLog, TheHeadlessSessionLogsEveryFrameItRuns) {
    for (const bool drawn : {false, true}) {
        test::HeadlessFixture f(540, 960, true);
        f.Box("box", {10, 10, 100, 100});
        // Counts the reads of the phase field. Frames 1 and 2 say "first" and frame 3 "later" only
        // if the field is read exactly once for each frame.
        int shownFrames = 0;
        f.host->automation().AddDumpField(
            "phase", [&] { return std::string(shownFrames++ < 2 ? R"("first")" : R"("later")"); });
        const std::string file = f.File("frames.tsv");
        std::string error;
        auto log = FrameLog::Open(file, error);
        ASSERT_TRUE(log) << error;
        // The session gets a plain pointer and the test keeps ownership, so the log has to live
        // until Run has returned.
        f.session = std::make_unique<HeadlessSession>(*f.host, 1.f / 60.f, drawn, log.get());
        ASSERT_EQ(f.Run("frames 3"), "");
        log.reset();

        std::istringstream lines(ReadAll(file));
        std::string line;
        std::getline(lines, line);
        EXPECT_EQ(line, "frame\tms\tcpuMs\tdrawn\tphase\tstepCpuMs\tdrawCpuMs");
        for (int frame = 1; frame <= 3; ++frame) {
            ASSERT_TRUE(std::getline(lines, line));
            std::istringstream cols(line);
            std::string number, ms, cpu, drawnCol, phase, step, draw;
            std::getline(cols, number, '\t');
            std::getline(cols, ms, '\t');
            std::getline(cols, cpu, '\t');
            std::getline(cols, drawnCol, '\t');
            std::getline(cols, phase, '\t');
            std::getline(cols, step, '\t');
            // The last column ends with the line, so it is read without a tab as delimiter.
            std::getline(cols, draw);
            EXPECT_EQ(number, std::to_string(frame));
            EXPECT_GE(std::stod(ms), 0);
            EXPECT_GE(std::stod(cpu), 0);
            EXPECT_EQ(drawnCol, drawn ? "1" : "0");
            EXPECT_EQ(phase, frame <= 2 ? "first" : "later");
            // The draw is the frame's drawing: a whole 540x960 frame drawn, next to nothing
            // when the frame is not drawn.
            if (drawn) {
                EXPECT_GT(std::stod(draw), 0.01) << line;
            } else {
                EXPECT_LT(std::stod(draw), 0.05) << line;
            }
            // Three printed values, each rounded by up to 0.0005, can disagree by 0.0015: 1.0004 +
            // 1.0004 prints as 1.000 + 1.000, but their sum 2.0008 as 2.001.
            EXPECT_NEAR(std::stod(step) + std::stod(draw), std::stod(cpu), 0.0015) << line;
        }
        // A fourth row would mean that more was logged than the three frames asked for.
        EXPECT_FALSE(std::getline(lines, line));
    }
}

}  // namespace
}  // namespace qw
