#pragma once
// Runs a checked script on a headless session, one command after the other, until the end,
// `quit`, or the first command that fails. A dump without a file goes to `out` as one line of
// JSON.
#include <functional>
#include <string>

namespace qw {

class HeadlessSession;
struct Script;
struct ScriptCommand;

class ScriptRunner {
  public:
    using Output = std::function<void(const std::string&)>;

    ScriptRunner(HeadlessSession& session, Output out) : session_(session), out_(std::move(out)) {}

    // Empty when the script ran to its end or quit; else the error as "file:line: message".
    std::string Run(const Script& script);
    // One command; empty, or the error message (without the file and line).
    std::string Execute(const ScriptCommand& command);
    bool quit() const { return quit_; }

  private:
    std::string Builtin(const ScriptCommand& command);

    HeadlessSession& session_;
    Output out_;
    bool quit_ = false;
};

}  // namespace qw
