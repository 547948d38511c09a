#pragma once
// JSON read from a file the program did not write itself (content templates, clips, the book's
// outline, settings). Every fault comes back the same way, naming the file, the place and the
// reason:
//
//   book/chapter1/level3.json: not valid JSON at line 4, column 12: number overflow parsing '1e400'
//
// whether the text is malformed, a number does not fit a double, or the values nest deeper
// than kMaxJsonDepth (the readers walk values recursively, so depth is bounded here once).
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace qw {

inline constexpr int kMaxJsonDepth = 64;

// The document, or nullopt with `error` set as above.
std::optional<nlohmann::json> ParseJsonFile(std::string_view file, std::string_view text,
                                            std::string& error);

// A number that converts to a float without overflow (finite, within its range).
bool FitsFloat(const nlohmann::json& value);

// A short text of a value for an error line: its JSON, cut to about `limit` characters.
std::string JsonExcerpt(const nlohmann::json& value, std::size_t limit = 40);

}  // namespace qw
