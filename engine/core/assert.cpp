/*
 * Logs a failed assertion with its place and condition, then aborts, so control does not return to
 * the caller.
 */
#include "engine/core/assert.hpp"

#include <cstdlib>
#include <string>

#include "engine/core/log.hpp"

namespace qw {

void AssertFailed(std::string_view condition, std::string_view what, const char* file, int line) {
    Log::Error(std::string(file) + ":" + std::to_string(line) + ": " + std::string(what) + " (" +
               std::string(condition) + ")");
    std::abort();
}

}  // namespace qw
