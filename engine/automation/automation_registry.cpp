/*
 * Keeps the script commands and dump fields in the order they were added and refuses entries that
 * could not be used. Register checks the name against the reserved names and the existing
 * commands, then derives the argument limits from the usage text once, so that Accepts only has to
 * compare numbers.
 */
#include "engine/automation/automation_registry.hpp"

#include <algorithm>

#include "engine/core/log.hpp"

namespace qw {

bool AutomationRegistry::IsReserved(std::string_view name) const {
    return std::find(reserved_.begin(), reserved_.end(), name) != reserved_.end();
}

// Commands already registered are not looked at, so a name has to be reserved before the
// registration it is meant to block.
void AutomationRegistry::Reserve(std::string name) {
    if (!IsReserved(name)) reserved_.push_back(std::move(name));
}

bool AutomationRegistry::Register(std::string name, std::string usage, AutomationHandler handler) {
    const auto refuse = [&](const std::string& why) {
        Log::Error("automation command '" + name + "' not registered: " + why);
        return false;
    };
    if (name.empty()) return refuse("the name is empty");
    if (name.find_first_of(" \t\r\n#\"") != std::string::npos)
        return refuse("the name holds a space, '#' or '\"'");
    if (IsReserved(name)) return refuse("the name is a built-in command");
    if (Find(name)) return refuse("the name is taken");
    if (!handler) return refuse("there is no handler");
    Command c;
    c.name = std::move(name);
    c.usage = std::move(usage);
    // Reads c.usage because the parameter has been moved from by now.
    CountArguments(c.usage, c.minArgs, c.maxArgs);
    c.handler = std::move(handler);
    commands_.push_back(std::move(c));
    return true;
}

bool AutomationRegistry::AddDumpField(std::string name, DumpFieldFn jsonValue) {
    const auto refuse = [&](const std::string& why) {
        Log::Error("dump field '" + name + "' not added: " + why);
        return false;
    };
    if (name.empty()) return refuse("the name is empty");
    if (!jsonValue) return refuse("there is no value function");
    for (const DumpField& f : fields_)
        if (f.name == name) return refuse("the name is taken");
    fields_.push_back({std::move(name), std::move(jsonValue)});
    return true;
}

// The pointer goes into commands_, so a later successful Register may invalidate it by growing the
// vector.
const AutomationRegistry::Command* AutomationRegistry::Find(std::string_view name) const {
    for (const Command& c : commands_)
        if (c.name == name) return &c;
    return nullptr;
}

void AutomationRegistry::CountArguments(std::string_view usage, int& minArgs, int& maxArgs) {
    minArgs = 0;
    maxArgs = 0;
    int depth = 0;  // inside [ ... ], possibly over several words
    std::size_t i = 0;
    while (i < usage.size()) {
        while (i < usage.size() && (usage[i] == ' ' || usage[i] == '\t')) ++i;
        if (i >= usage.size()) break;
        std::size_t end = i;
        while (end < usage.size() && usage[end] != ' ' && usage[end] != '\t') ++end;
        std::string_view word = usage.substr(i, end - i);
        i = end;
        // Tested before this word's brackets are counted: in "[A B]" the first word is optional by
        // its own '[', the second because depth is still 1. That usage gives 0 to 2 arguments.
        const bool optional = depth > 0 || word.front() == '[';
        for (char ch : word) depth += ch == '[' ? 1 : ch == ']' ? -1 : 0;
        depth = std::max(depth, 0);
        while (!word.empty() && word.back() == ']') word.remove_suffix(1);
        const bool more = word.size() > 3 && word.substr(word.size() - 3) == "...";
        if (!optional) ++minArgs;
        // Once unlimited, the maximum stays so. "N A|B [S]" gives 2 and 3; "N..." gives a minimum
        // of 1 and no maximum.
        if (maxArgs != kAnyCount) maxArgs = more ? kAnyCount : maxArgs + 1;
    }
}

bool AutomationRegistry::Accepts(const Command& command, int count) {
    return count >= command.minArgs && (command.maxArgs == kAnyCount || count <= command.maxArgs);
}

}  // namespace qw
