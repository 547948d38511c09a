/*
 * Names each folder by process id and a counter, so test programs running side by side stay apart,
 * and clears anything left under that name first.
 */
#include "temp_folder.hpp"

#include <unistd.h>

#include <atomic>

namespace qw::levelcheck::test {

TempFolder::TempFolder() {
    static std::atomic<int> counter{0};
    path_ = std::filesystem::temp_directory_path() /
            ("levelcheck_test_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
}

TempFolder::~TempFolder() {
    // With an error code remove_all reports a failure instead of throwing, which in a destructor
    // would end the program.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace qw::levelcheck::test
