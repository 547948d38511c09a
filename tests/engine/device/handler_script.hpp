#pragma once
// A stand-in for the system's URL handler: a shell script that writes the arguments of each
// call (their count, then one a line) to its own file in a folder, for the test to read back.
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/temp_folder.hpp"

namespace qw::test {

class HandlerScript {
  public:
    explicit HandlerScript(const TempFolder& dir)
        : program_(dir.File("handler.sh")), calls_(dir.File("calls")) {
        std::filesystem::create_directory(calls_);
        WriteText(program_,
                  "#!/bin/sh\n"
                  "out='" +
                      calls_ +
                      "'/$$\n"
                      "{ printf '%s\\n' \"$#\"; for a in \"$@\"; do printf '%s\\n' \"$a\"; "
                      "done; } > \"$out.part\" && mv \"$out.part\" \"$out\"\n");
        ::chmod(program_.c_str(), 0700);
    }

    const std::string& program() const { return program_; }

    // The arguments of every finished call.
    std::vector<std::vector<std::string>> Calls() const {
        std::vector<std::vector<std::string>> calls;
        for (const auto& entry : std::filesystem::directory_iterator(calls_)) {
            const std::string text = ReadText(entry.path().string());
            std::vector<std::string> lines;
            std::size_t start = 0;
            for (std::size_t nl; (nl = text.find('\n', start)) != std::string::npos; start = nl + 1)
                lines.push_back(text.substr(start, nl - start));
            if (lines.empty() || std::to_string(lines.size() - 1) != lines[0]) {
                calls.push_back({"<unreadable record>"});
                continue;
            }
            calls.emplace_back(lines.begin() + 1, lines.end());
        }
        return calls;
    }

  private:
    std::string program_;
    std::string calls_;
};

}  // namespace qw::test
