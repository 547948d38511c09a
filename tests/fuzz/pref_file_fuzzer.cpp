// The preference file: any bytes decode to entries or to a problem, and entries that decode
// encode back to a file that decodes to the same entries.
#include <cstdlib>

#include "engine/store/pref_file_format.hpp"
#include "tests/fuzz/fuzz_support.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string problem;
    const std::optional<qw::PrefEntries> entries =
        qw::DecodePrefFile(qw::fuzz::Text(data, size), problem);
    if (!entries) {
        if (problem.empty()) std::abort();  // a refusal always says why
        return 0;
    }
    const std::optional<qw::PrefEntries> again =
        qw::DecodePrefFile(qw::EncodePrefFile(*entries), problem);
    if (!again || *again != *entries) std::abort();
    return 0;
}
