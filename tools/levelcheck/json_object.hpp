#pragma once
// The checker's content files that hold one JSON object (the book outline, the hud cover):
// read with the engine's JSON reader, so every fault names the file, the place and the reason.
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace qw::levelcheck {

// The object, or nullopt with `error` set: "<file>: not valid JSON at line L, column C: ...",
// or "<file>: the <what> is not a JSON object".
std::optional<nlohmann::json> ParseJsonObject(std::string_view file, std::string_view text,
                                              std::string_view what, std::string& error);

// The object read by `read`, which sets its error without the file's name: it is put in front.
template <class T>
std::optional<T> ReadJsonObject(std::string_view file, std::string_view text, std::string_view what,
                                std::string& error,
                                std::optional<T> (*read)(const nlohmann::json&, std::string&)) {
    const std::optional<nlohmann::json> root = ParseJsonObject(file, text, what, error);
    if (!root) return std::nullopt;
    std::optional<T> out = read(*root, error);
    if (!out) error = std::string(file) + ": " + error;
    return out;
}

}  // namespace qw::levelcheck
