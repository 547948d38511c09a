#pragma once
// AutomationRegistry: the commands and dump fields of the automation script that the program
// adds on top of the built-in ones, so that the game can be driven and read without the
// platform knowing it. The platform sets it as a world service before the game installs
// itself; the game registers from its install call (or later, before a script is read).
//
//   registry.Register("tap-dif", "N A|B", [](const auto& args, AutomationContext& ctx) {
//       ...; return std::string();  // an empty string for success, else the error
//   });
//   registry.AddDumpField("coins", [] { return std::to_string(PlayerCoins()); });
//
// A command's usage lists its arguments after the name: words in [brackets] are optional and
// a last word ending in "..." takes any number more, so "N A|B [S]" takes two or three
// arguments. Scripts are checked against these counts before they run. Dump fields give their
// value as JSON text ("3", "\"Playing\"", "[1,2]", "{...}"); fields keep the order they were
// added in.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace qw {

class AutomationContext;

using AutomationHandler =
    std::function<std::string(const std::vector<std::string>& args, AutomationContext& context)>;
using DumpFieldFn = std::function<std::string()>;

class AutomationRegistry {
  public:
    static constexpr int kAnyCount = -1;

    struct Command {
        std::string name;
        std::string usage;
        int minArgs = 0;
        int maxArgs = 0;  // kAnyCount: no limit
        AutomationHandler handler;
    };
    struct DumpField {
        std::string name;
        DumpFieldFn jsonValue;
    };

    // False, with an error line, when the name is empty, holds spaces or '#', is reserved, or
    // is taken already, or when there is no handler.
    bool Register(std::string name, std::string usage, AutomationHandler handler);
    // False, with an error line, when the name is empty or taken already.
    bool AddDumpField(std::string name, DumpFieldFn jsonValue);
    // Names the platform's own commands use; Register refuses them.
    void Reserve(std::string name);

    const Command* Find(std::string_view name) const;
    const std::vector<Command>& commands() const { return commands_; }
    const std::vector<DumpField>& dumpFields() const { return fields_; }

    // The argument counts a usage text allows.
    static void CountArguments(std::string_view usage, int& minArgs, int& maxArgs);
    // Whether count arguments fit the command.
    static bool Accepts(const Command& command, int count);

  private:
    bool IsReserved(std::string_view name) const;

    std::vector<Command> commands_;
    std::vector<DumpField> fields_;
    std::vector<std::string> reserved_;
};

}  // namespace qw
