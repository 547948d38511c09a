// The settings file: any text is taken as a JSON object of settings or refused whole.
#include <cstdlib>

#include "engine/automation/settings.hpp"
#include "tests/fuzz/fuzz_support.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    qw::fuzz::SilenceLog();
    qw::Settings settings;
    settings.Set("kept", "yes");
    if (!settings.LoadJson(qw::fuzz::Text(data, size), "fuzz/settings.json") &&
        settings.values().size() != 1)
        std::abort();  // a refused file changes nothing
    return 0;
}
