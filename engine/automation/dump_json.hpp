#pragma once
// Small JSON texts for dump fields, so code that adds fields needs no JSON library.
#include <string>
#include <string_view>
#include <vector>

namespace qw {

// A number with at most `decimals` decimals and no trailing zeros ("0.05", "120.8", "3").
std::string JsonNumber(double value, int decimals = 6);
// A quoted string with the characters JSON needs escaped.
std::string JsonString(std::string_view text);
// An array of quoted strings.
std::string JsonStrings(const std::vector<std::string>& texts);

}  // namespace qw
