#pragma once
// The levelcheck command line: check levels or a whole book, author a template from a picture
// pair, or draw a preview. Returns the exit code: 0 fair (or done), 1 unfair, 2 usage or
// unreadable input.
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "tools/levelcheck/pixel_box.hpp"

namespace qw::levelcheck {

inline constexpr int kExitFair = 0;
inline constexpr int kExitUnfair = 1;
inline constexpr int kExitUsage = 2;

int RunLevelcheck(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

std::string UsageText();

// "150x150" -> {150, 150}; nullopt unless both are whole numbers from 1 to 100000.
std::optional<PixelSize> ParseSize(const std::string& text);

}  // namespace qw::levelcheck
