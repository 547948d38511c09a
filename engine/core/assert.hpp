#pragma once
// QW_ASSERT(cond, "what is mis-wired"): a null or a missing object that can only come from
// wiring the scene wrong. It stays on in release builds (scene wiring is checked rarely and
// cheaply): the failure goes to the error log with the file and line, then the process aborts.
// Bad data from a file is not an assert: it is a Log::Error naming the file, and the game
// keeps what it had.
#include <string_view>

namespace qw {

[[noreturn]] void AssertFailed(std::string_view condition, std::string_view what, const char* file,
                               int line);

}  // namespace qw

#define QW_ASSERT(cond, what)                                               \
    do {                                                                    \
        if (!(cond)) ::qw::AssertFailed(#cond, (what), __FILE__, __LINE__); \
    } while (false)
