#pragma once
// The automation script: one command per line, read whole and checked before anything runs.
//
// A line is words separated by spaces; a word in double quotes may hold spaces, and inside
// it a backslash before '"' or another backslash stands for that character. Blank lines and lines
// starting with '#' are skipped. The first word is the command: a built-in one (BuiltinCommands,
// docs/automation.md) or one added to the AutomationRegistry. Every problem found names the script
// file and the line:
//   e2e/demo.txt:12: unknown command 'tapp'
#include <string>
#include <string_view>
#include <vector>

namespace qw {

class AutomationRegistry;

struct ScriptCommand {
    int line = 0;  // 1-based
    std::string name;
    std::vector<std::string> args;
    // The numbers of a built-in command's numeric arguments, in order (checked when read).
    std::vector<double> numbers;
    bool builtin = true;
};

struct ScriptProblem {
    int line = 0;
    std::string message;
};

struct Script {
    std::string file;  // as given, for messages
    std::vector<ScriptCommand> commands;
    std::vector<ScriptProblem> problems;

    bool ok() const { return problems.empty(); }
    // "file:line: message"
    std::string Describe(int line, const std::string& message) const;
};

struct BuiltinCommand {
    const char* name;
    const char* usage;  // the arguments after the name
};
// The built-in commands in the order docs/automation.md lists them.
const std::vector<BuiltinCommand>& BuiltinCommands();

// Splits a line into words; false with the reason on an unterminated quote.
bool SplitWords(std::string_view line, std::vector<std::string>& words, std::string& error);

// Reads a script; commands not built in are looked up in registry (which may be null).
Script ParseScript(std::string_view text, std::string file, const AutomationRegistry* registry);

// "YYYY-MM-DD" and "HH:MM:SS" as a calendar date and time; false when malformed or out of range.
bool ParseDateTime(std::string_view date, std::string_view time, int (&fields)[6]);

}  // namespace qw
