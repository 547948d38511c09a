// The automation script: any text is read into commands or problems, every problem names its
// line, and every number a built-in command takes is finite.
#include <cmath>
#include <cstdlib>

#include "engine/automation/automation_registry.hpp"
#include "platform/headless/script.hpp"
#include "tests/fuzz/fuzz_support.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    qw::fuzz::SilenceLog();
    static const qw::AutomationRegistry registry = [] {
        qw::AutomationRegistry r;
        const auto ok = [](const std::vector<std::string>&, qw::AutomationContext&) {
            return std::string();
        };
        r.Register("tap-difference", "N A|B", ok);
        r.Register("buy", "ITEM [COUNT]", ok);
        r.Register("say", "WORDS...", ok);
        return r;
    }();
    const qw::Script script = qw::ParseScript(qw::fuzz::Text(data, size), "fuzz.txt", &registry);
    for (const qw::ScriptProblem& p : script.problems)
        if (p.line < 1 || p.message.empty()) std::abort();
    for (const qw::ScriptCommand& c : script.commands)
        for (double n : c.numbers)
            if (!std::isfinite(n) || std::fabs(n) > 4e9) std::abort();
    return 0;
}
