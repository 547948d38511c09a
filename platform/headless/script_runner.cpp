/*
 * Runs script commands by turning them into calls on a HeadlessSession. Run hands the commands in
 * order to Execute, which sends built-in ones to the name chain in Builtin and looks up the rest
 * in the host's automation registry. An empty string means success at each level; other text is an
 * error, which ends the run and gets its script position in Run. The quit flag also ends the run,
 * but without an error.
 */
#include "platform/headless/script_runner.hpp"

#include <exception>

#include "engine/automation/automation_registry.hpp"
#include "engine/core/world.hpp"
#include "engine/device/clock.hpp"
#include "platform/headless/headless_session.hpp"
#include "platform/headless/script.hpp"
#include "platform/host/engine_host.hpp"

namespace qw {
namespace {

// Reads numbers i and i + 1 with no range check, so both must exist. For `drag`, At(c, 0) takes
// numbers 0 and 1, and At(c, 2) takes 2 and 3.
Vec2 At(const ScriptCommand& c, std::size_t i) {
    return {static_cast<float>(c.numbers[i]), static_cast<float>(c.numbers[i + 1])};
}

// For an optional last number: `drag` with four numbers has nothing at index 4 and gets the
// fallback, while a fifth number replaces it.
float Seconds(const ScriptCommand& c, std::size_t i, float fallback) {
    return c.numbers.size() > i ? static_cast<float>(c.numbers[i]) : fallback;
}

constexpr float kDefaultDragSeconds = 0.3f;
constexpr float kDefaultPinchSeconds = 0.5f;

}  // namespace

std::string ScriptRunner::Run(const Script& script) {
    // Cleared so that a runner whose last script quit can run another.
    quit_ = false;
    for (const ScriptCommand& c : script.commands) {
        if (std::string error = Execute(c); !error.empty()) return script.Describe(c.line, error);
        if (quit_) break;
    }
    return {};
}

std::string ScriptRunner::Execute(const ScriptCommand& c) {
    if (c.builtin) return Builtin(c);
    const AutomationRegistry::Command* cmd = session_.host().automation().Find(c.name);
    if (!cmd) return "unknown command '" + c.name + "'";
    // An exception from a handler becomes an error text like the others, so Run can still add the
    // file and line.
    try {
        return cmd->handler(c.args, session_);
    } catch (const std::exception& e) {
        return "'" + c.name + "' failed: " + e.what();
    }
}

std::string ScriptRunner::Builtin(const ScriptCommand& c) {
    HeadlessSession& s = session_;
    const std::string& n = c.name;
    if (n == "frames") {
        s.RunFrames(static_cast<int>(c.numbers[0]));
    } else if (n == "seconds") {
        s.RunSeconds(c.numbers[0]);
    } else if (n == "tap") {
        s.Tap(At(c, 0));
    } else if (n == "drag") {
        s.Drag(At(c, 0), At(c, 2), Seconds(c, 4, kDefaultDragSeconds));
    } else if (n == "pinch") {
        s.Pinch(At(c, 0), static_cast<float>(c.numbers[2]), static_cast<float>(c.numbers[3]),
                Seconds(c, 4, kDefaultPinchSeconds));
    } else if (n == "press" || n == "move" || n == "release") {
        // The id comes first, so the point starts at index 1: numbers 1, 200, 300 mean id 1 at
        // (200, 300).
        const int id = static_cast<int>(c.numbers[0]);
        const Vec2 p = At(c, 1);
        return n == "press" ? s.Press(id, p) : n == "move" ? s.Move(id, p) : s.Release(id, p);
    } else if (n == "mouse-down") {
        return s.MouseDown(At(c, 0));
    } else if (n == "mouse-up") {
        return s.MouseUp(At(c, 0));
    } else if (n == "mouse-move") {
        s.MouseMove(At(c, 0));
    } else if (n == "wheel") {
        s.Wheel(At(c, 0), static_cast<float>(c.numbers[2]));
    } else if (n == "trackpad-pinch") {
        s.TrackpadPinch(At(c, 0), static_cast<float>(c.numbers[2]));
    } else if (n == "key") {
        s.PressBack();
    } else if (n == "click") {
        return s.Click(c.args[0]);
    } else if (n == "clock") {
        FakeClock& clock = s.host().fakeClock();
        if (c.args[0] == "set") {
            // The order is year, month, day, hour, minute, second.
            const auto f = [&](std::size_t i) { return static_cast<int>(c.numbers[i]); };
            clock.SetTicks(LocalDateTime::ToTicks(f(0), f(1), f(2), f(3), f(4), f(5)));
        } else {
            // The seconds are checked when the script is read; the sum must stay a date.
            const double ticks = static_cast<double>(clock.NowTicks()) +
                                 c.numbers[0] * static_cast<double>(kTicksPerSecond);
            // The sum is made in double, where a huge advance cannot wrap round as an integer
            // would. Both ends are allowed; a negative advance can reach the lower one.
            if (ticks < static_cast<double>(LocalDateTime::ToTicks(1, 1, 1)) ||
                ticks > static_cast<double>(LocalDateTime::ToTicks(9999, 12, 31, 23, 59, 59)))
                return "advancing the clock by " + c.args[1] +
                       " s would take it outside the years 1 to 9999";
            clock.AdvanceSeconds(c.numbers[0]);
        }
    } else if (n == "app-pause" || n == "app-resume") {
        s.world().SetApplicationPaused(n == "app-pause");
    } else if (n == "dump") {
        // With a file name the session writes the dump itself and out_ is not called.
        if (!c.args.empty()) return s.DumpToFile(c.args[0]);
        std::string json;
        if (std::string error = s.Dump(json, false); !error.empty()) return error;
        // Without an output the dump is still built, so its errors still fail the script.
        if (out_) out_(json);
    } else if (n == "screenshot") {
        return s.Screenshot(c.args[0]);
    } else if (n == "expect") {
        GameObject* obj = s.world().Find(c.args[0]);
        // A missing object is an error even when the script expects `inactive`.
        if (!obj) return "no object '" + c.args[0] + "'";
        // An object already being destroyed counts as inactive, even while its hierarchy still
        // says active.
        const bool active = obj->activeInHierarchy() && !obj->isDestroying();
        const bool wantActive = c.args[1] == "active";
        if (active != wantActive)
            return "expected '" + c.args[0] + "' to be " + c.args[1] + ", it is " +
                   (active ? "active" : "inactive");
    } else if (n == "expect-dump") {
        std::string value;
        if (std::string error = s.DumpField(c.args[0], value); !error.empty()) return error;
        // Compared as text, not as numbers: 1 and 1.0 differ.
        if (value != c.args[1])
            return "expected dump field '" + c.args[0] + "' to be '" + c.args[1] + "', it is '" +
                   value + "'";
    } else if (n == "expect-window-covered") {
        return s.ExpectWindowCovered();
    } else if (n == "expect-text") {
        std::string text;
        if (std::string error = s.LabelText(c.args[0], text); !error.empty()) return error;
        if (text != c.args[1])
            return "expected the text of '" + c.args[0] + "' to be '" + c.args[1] + "', it is '" +
                   text + "'";
    } else if (n == "quit") {
        // Only sets the flag. Run stops on it after this command returns; a caller that uses
        // Execute directly has to check quit() itself.
        quit_ = true;
    } else {
        // Reached when a command is marked built-in but its name is not in this chain.
        return "unknown command '" + n + "'";
    }
    return {};
}

}  // namespace qw
