/*
 * Runs the engine's JSON reader, then accepts nothing but an object at the top: valid JSON holding
 * a list or a number also ends in nullopt with an error.
 */
#include "tools/levelcheck/json_object.hpp"

#include "engine/assets/json_file.hpp"

namespace qw::levelcheck {

std::optional<nlohmann::json> ParseJsonObject(std::string_view file, std::string_view text,
                                              std::string_view what, std::string& error) {
    std::optional<nlohmann::json> doc = ParseJsonFile(file, text, error);
    if (doc && !doc->is_object()) {
        error = std::string(file) + ": the " + std::string(what) + " is not a JSON object";
        return std::nullopt;
    }
    return doc;
}

}  // namespace qw::levelcheck
