/*
 * Turns script text into a list of checked commands without running any of them. ParseScript cuts
 * the text into lines, SplitWords cuts a line into words, and the first word picks either a row of
 * the built-in table or a registered command. Built-in arguments are checked against one kind
 * letter per argument, and their numbers are stored converted so they need not be parsed again. A
 * bad line becomes a problem and reading goes on, so one pass reports the first fault of each bad
 * line.
 */
#include "platform/headless/script.hpp"

#include <cerrno>
#include <cmath>
#include <cstdlib>

#include "engine/automation/automation_registry.hpp"

namespace qw {
namespace {

// Argument kinds of the built-in commands, each a letter in the shapes below, with the range
// a script may use: wide enough for any real script, narrow enough that every command ends
// and every number converts without loss of meaning. 's' is any word.
struct ArgumentKind {
    char letter;
    double lowest;
    double highest;
    bool aboveLowest;  // the lowest value itself is refused
    bool whole;
    const char* what;  // "'<word>' is not <what>"
};

// Each letter used in kBuiltins, apart from 's', needs a row here: CheckKind uses the row it finds
// without testing for null. A limit appears both as a number and in the message text, so change
// the two together.
const ArgumentKind kKinds[] = {
    {'x', -1e6, 1e6, false, false, "a coordinate from -1000000 to 1000000"},
    {'p', 0, 1e6, true, false, "a spread above 0 and up to 1000000"},
    {'f', 0, 216000, false, true, "a whole number of frames from 0 to 216000"},
    {'t', 0, 3600, false, false, "a number of seconds from 0 to 3600"},
    {'g', 0, 60, false, false, "a gesture time from 0 to 60 seconds"},
    {'i', 0, 1e6, false, true, "a whole pointer id from 0 to 1000000"},
    // About a hundred years either way.
    {'c', -3.2e9, 3.2e9, false, false, "a number of seconds from -3200000000 to 3200000000"},
    {'w', -100, 100, false, false, "a number of wheel steps from -100 to 100"},
    {'z', 0, 100, true, false, "a pinch factor above 0 and up to 100"},
};

// required and optional hold one kind letter per argument, in order. "drag" has "xxxx" and "g", so
// it takes four coordinates and perhaps a gesture time, four or five words in all. A null required
// means the arguments do not fit this scheme and CheckClock handles them.
struct CommandShape {
    const char* name;
    const char* usage;
    const char* required;
    const char* optional;
};

// BuiltinCommands hands the rows out in this order, so moving a row changes the order callers see.
const CommandShape kBuiltins[] = {
    {"frames", "N", "f", ""},
    {"seconds", "S", "t", ""},
    {"tap", "X Y", "xx", ""},
    {"drag", "X1 Y1 X2 Y2 [S]", "xxxx", "g"},
    {"pinch", "CX CY SPREAD_FROM SPREAD_TO [S]", "xxpp", "g"},
    {"press", "ID X Y", "ixx", ""},
    {"move", "ID X Y", "ixx", ""},
    {"release", "ID X Y", "ixx", ""},
    {"mouse-down", "X Y", "xx", ""},
    {"mouse-up", "X Y", "xx", ""},
    {"mouse-move", "X Y", "xx", ""},
    {"wheel", "X Y STEPS", "xxw", ""},
    {"trackpad-pinch", "X Y FACTOR", "xxz", ""},
    {"key", "escape", "s", ""},
    {"click", "PATH", "s", ""},
    {"clock", "set YYYY-MM-DD HH:MM:SS | advance SECONDS", nullptr, nullptr},
    {"app-pause", "", "", ""},
    {"app-resume", "", "", ""},
    {"dump", "[FILE]", "", "s"},
    {"screenshot", "FILE", "s", ""},
    {"expect-window-covered", "", "", ""},
    {"expect", "PATH active|inactive", "ss", ""},
    {"expect-dump", "KEY VALUE", "ss", ""},
    {"expect-text", "PATH TEXT", "ss", ""},
    {"quit", "", "", ""},
};

const CommandShape* FindBuiltin(std::string_view name) {
    for (const CommandShape& s : kBuiltins)
        if (name == s.name) return &s;
    return nullptr;
}

// Accepts what strtod accepts, including forms like "1e3", provided the whole word is used up.
// Leaves out alone on failure.
bool ParseNumber(const std::string& word, double& out) {
    if (word.empty()) return false;
    // strtod sets errno on a range error but does not clear it, so an older error would otherwise
    // reject a good number.
    errno = 0;
    char* end = nullptr;
    const double v = std::strtod(word.c_str(), &end);
    // "12px" fails because end stops at the 'p', and "1e999" fails on errno. strtod also reads
    // "nan" and "inf". NaN must be stopped here, since it compares false with both limits and
    // would pass a range check.
    if (errno != 0 || end != word.c_str() + word.size() || !std::isfinite(v)) return false;
    out = v;
    return true;
}

// Checks one argument against its kind; the number goes to numbers for numeric kinds.
bool CheckKind(char letter, const std::string& word, std::vector<double>& numbers,
               std::string& error) {
    // Words add nothing to numbers, so positions in numbers and args can differ when a command
    // mixes both.
    if (letter == 's') return true;
    const ArgumentKind* kind = nullptr;
    for (const ArgumentKind& k : kKinds)
        if (k.letter == letter) kind = &k;
    double v = 0;
    if (!ParseNumber(word, v)) {
        error = "'" + word + "' is not a number";
        return false;
    }
    // With aboveLowest the limit itself is refused: 0 fails for 'p' but passes for 't'.
    const bool low = kind->aboveLowest ? v <= kind->lowest : v < kind->lowest;
    // The whole-number test looks at the value and not the spelling, so "2.0" and "1e2" are valid
    // frame counts while "2.5" is not.
    if (low || v > kind->highest || (kind->whole && v != std::floor(v))) {
        error = "'" + word + "' is not " + kind->what;
        return false;
    }
    numbers.push_back(v);
    return true;
}

// Gives "usage: tap X Y", or just "usage: quit" when there are no arguments, with no trailing
// space.
std::string UsageOf(std::string_view name, std::string_view usage) {
    std::string text = "usage: ";
    text.append(name);
    if (!usage.empty()) text.append(" ").append(usage);
    return text;
}

// Leaves either six numbers (year, month, day, hour, minute, second) for "set" or one for
// "advance". args[0] keeps the word that tells which.
bool CheckClock(ScriptCommand& c, std::string& error) {
    // Repeats the usage text of the clock row in kBuiltins; keep the two the same.
    const std::string usage = UsageOf("clock", "set YYYY-MM-DD HH:MM:SS | advance SECONDS");
    if (c.args.size() == 3 && c.args[0] == "set") {
        int fields[6];
        if (!ParseDateTime(c.args[1], c.args[2], fields)) {
            error = "'" + c.args[1] + " " + c.args[2] + "' is not a date and time " +
                    "(YYYY-MM-DD HH:MM:SS)";
            return false;
        }
        for (int f : fields) c.numbers.push_back(f);
        return true;
    }
    if (c.args.size() == 2 && c.args[0] == "advance")
        return CheckKind('c', c.args[1], c.numbers, error);
    error = "wrong arguments; " + usage;
    return false;
}

// May leave some numbers in c when a later argument fails. That does no harm, because ParseScript
// drops a command that fails its check.
bool CheckBuiltin(const CommandShape& shape, ScriptCommand& c, std::string& error) {
    if (!shape.required) return CheckClock(c, error);
    const std::string_view required = shape.required;
    const std::string_view optional = shape.optional;
    // This bound also makes the indexing below valid: each argument has a letter in required or,
    // past its end, in optional.
    if (c.args.size() < required.size() || c.args.size() > required.size() + optional.size()) {
        error = "wrong number of arguments; " + UsageOf(shape.name, shape.usage);
        return false;
    }
    for (std::size_t i = 0; i < c.args.size(); ++i) {
        const char kind = i < required.size() ? required[i] : optional[i - required.size()];
        if (!CheckKind(kind, c.args[i], c.numbers, error)) return false;
    }
    // The 's' kind lets any word through, so commands that take only certain words are checked by
    // name. Doing it at read time means a typo is reported before the script starts.
    if (c.name == "key" && c.args[0] != "escape") {
        error = "'" + c.args[0] + "' is not a key a script can press (escape)";
        return false;
    }
    if (c.name == "expect" && c.args[1] != "active" && c.args[1] != "inactive") {
        error = "'" + c.args[1] + "' is neither active nor inactive";
        return false;
    }
    return true;
}

bool ParseFixed(std::string_view text, char separator, int (&out)[3]) {
    // Exactly "DD<sep>DD<sep>DD" with a first part of 1 to 4 digits.
    int part = 0;
    int digits = 0;
    int value = 0;
    for (char ch : text) {
        // A separator ends a part, which must have at least one digit. A third separator is
        // refused, so part stays within the array.
        if (ch == separator) {
            if (digits == 0 || part == 2) return false;
            out[part++] = value;
            value = 0;
            digits = 0;
        } else if (ch >= '0' && ch <= '9') {
            // The cap applies to each of the three parts and also keeps value at 9999 or less, so
            // it cannot overflow. "7:05:9" reads as 7, 5, 9; whether the values make sense is left
            // to ParseDateTime.
            if (++digits > 4) return false;
            value = value * 10 + (ch - '0');
        } else {
            return false;
        }
    }
    // No separator follows the last part, so it is stored here, once exactly two others have been
    // closed.
    if (digits == 0 || part != 2) return false;
    out[2] = value;
    return true;
}

}  // namespace

std::string Script::Describe(int line, const std::string& message) const {
    return file + ":" + std::to_string(line) + ": " + message;
}

const std::vector<BuiltinCommand>& BuiltinCommands() {
    // Built on the first call and kept, so the returned reference stays valid. The entries point
    // at the table's string literals.
    static const std::vector<BuiltinCommand> commands = [] {
        std::vector<BuiltinCommand> out;
        for (const CommandShape& s : kBuiltins) out.push_back({s.name, s.usage});
        return out;
    }();
    return commands;
}

// fields is filled only after every check has passed, so a failed call leaves the caller's values
// as they were.
bool ParseDateTime(std::string_view date, std::string_view time, int (&fields)[6]) {
    int d[3], t[3];
    if (!ParseFixed(date, '-', d) || !ParseFixed(time, ':', t)) return false;
    const int year = d[0], month = d[1], day = d[2];
    // The month must be checked before it is used as an index into kDays.
    if (year < 1 || month < 1 || month > 12 || day < 1) return false;
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Century years are leap only when divisible by 400: 2000 has 29 days in February, 1900 has
    // 28.
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    const int monthDays = kDays[month - 1] + (month == 2 && leap ? 1 : 0);
    // The time parts need no lower check because ParseFixed accepts digits only, with no sign. A
    // leap second, 60, is refused.
    if (day > monthDays || t[0] > 23 || t[1] > 59 || t[2] > 59) return false;
    const int all[6] = {year, month, day, t[0], t[1], t[2]};
    for (int i = 0; i < 6; ++i) fields[i] = all[i];
    return true;
}

// On failure words still holds what was read before the open quote, so use it only after a true
// result.
bool SplitWords(std::string_view line, std::vector<std::string>& words, std::string& error) {
    words.clear();
    std::size_t i = 0;
    while (i < line.size()) {
        const char ch = line[i];
        // Counting '\r' as a space lets scripts with Windows line ends work, as ParseScript cuts
        // only at '\n'.
        if (ch == ' ' || ch == '\t' || ch == '\r') {
            ++i;
            continue;
        }
        std::string word;
        // A quote is special only at the start of a word; in ab"c it is an ordinary character. An
        // empty pair "" gives an empty word, the way to pass an empty argument.
        if (ch == '"') {
            ++i;
            bool closed = false;
            while (i < line.size()) {
                const char c = line[i++];
                if (c == '"') {
                    closed = true;
                    break;
                }
                // Only an escaped quote or backslash loses its backslash. In any other place it is
                // kept, so "a\b" stays as written.
                if (c == '\\' && i < line.size() && (line[i] == '"' || line[i] == '\\')) {
                    word += line[i++];
                } else {
                    word += c;
                }
            }
            if (!closed) {
                error = "unterminated quote";
                return false;
            }
        } else {
            while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r')
                word += line[i++];
        }
        words.push_back(std::move(word));
    }
    return true;
}

// commands may hold the good lines of a script that also has problems, so check ok() before
// running it.
Script ParseScript(std::string_view text, std::string file, const AutomationRegistry* registry) {
    Script script;
    script.file = std::move(file);
    int lineNo = 0;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view line = text.substr(start, end - start);
        start = end + 1;
        // Counted before blank and comment lines are skipped, so the numbers match what an editor
        // shows.
        ++lineNo;
        if (end == text.size() && line.empty()) break;

        const std::size_t first = line.find_first_not_of(" \t\r");
        if (first == std::string_view::npos || line[first] == '#') continue;

        ScriptCommand c;
        c.line = lineNo;
        std::vector<std::string> words;
        std::string error;
        if (!SplitWords(line, words, error)) {
            script.problems.push_back({lineNo, error});
            continue;
        }
        // The line has a character that is not a space, so a successful split yields at least one
        // word and front() is valid.
        c.name = words.front();
        c.args.assign(words.begin() + 1, words.end());

        if (const CommandShape* shape = FindBuiltin(c.name)) {
            if (!CheckBuiltin(*shape, c, error)) {
                script.problems.push_back({lineNo, error});
                continue;
            }
        } else if (const AutomationRegistry::Command* cmd =
                       registry ? registry->Find(c.name) : nullptr) {
            // For a registered command only the number of arguments is checked. numbers stays
            // empty and the words are passed on as text in args.
            c.builtin = false;
            if (!AutomationRegistry::Accepts(*cmd, static_cast<int>(c.args.size()))) {
                script.problems.push_back(
                    {lineNo, "wrong number of arguments; " + UsageOf(cmd->name, cmd->usage)});
                continue;
            }
        } else {
            // With a null registry every name that is not built in ends up here.
            script.problems.push_back({lineNo, "unknown command '" + c.name + "'"});
            continue;
        }
        script.commands.push_back(std::move(c));
    }
    return script;
}

}  // namespace qw
