/*
 * Stores configuration as flat string pairs. LoadJson parses a document, flattens it and merges it
 * into values_, while ApplyOverride splits one assignment and goes through Set. Both replace
 * existing keys, so whichever runs last wins.
 */
#include "engine/automation/settings.hpp"

#include "engine/assets/json_file.hpp"
#include "engine/core/log.hpp"

namespace qw {
namespace {

// The depth of `value` is bounded by ParseJsonFile, and so is this recursion.
void Flatten(const nlohmann::json& value, const std::string& key,
             std::map<std::string, std::string, std::less<>>& out) {
    if (value.is_object()) {
        // {"a": {"b": 1}} is stored as "a.b" with the value "1"; an empty object adds no key.
        for (auto it = value.begin(); it != value.end(); ++it)
            Flatten(it.value(), key.empty() ? it.key() : key + "." + it.key(), out);
    } else if (value.is_string()) {
        // dump() would keep the quotes and escapes of a string.
        out[key] = value.get<std::string>();
    } else if (value.is_null()) {
        out[key] = std::string();
    } else {
        out[key] = value.dump();
    }
}

}  // namespace

// The fallback serves absent keys only: one set to null in the file is present and gives the empty
// string.
std::string Settings::Get(std::string_view key, std::string_view fallback) const {
    auto it = values_.find(key);
    return it == values_.end() ? std::string(fallback) : it->second;
}

bool Settings::Has(std::string_view key) const {
    return values_.find(key) != values_.end();
}

void Settings::Set(std::string key, std::string value) {
    values_[std::move(key)] = std::move(value);
}

bool Settings::LoadJson(std::string_view json, std::string_view source) {
    std::string error;
    const std::optional<nlohmann::json> parsed = ParseJsonFile(source, json, error);
    if (!parsed) {
        Log::Error(error);
        return false;
    }
    const nlohmann::json& doc = *parsed;
    if (!doc.is_object()) {
        Log::Error(std::string(source) + ": the settings are not a JSON object");
        return false;
    }
    std::map<std::string, std::string, std::less<>> flat;
    Flatten(doc, {}, flat);
    // Keys the document does not mention keep their values.
    for (auto& [key, value] : flat) values_[key] = std::move(value);
    return true;
}

bool Settings::ApplyOverride(std::string_view assignment) {
    // Splits at the first '=', so the value may hold more: "k=a=b" sets "k" to "a=b".
    const std::size_t eq = assignment.find('=');
    if (eq == std::string_view::npos || eq == 0) {
        Log::Error("setting '" + std::string(assignment) + "': expected key=value");
        return false;
    }
    Set(std::string(assignment.substr(0, eq)), std::string(assignment.substr(eq + 1)));
    return true;
}

}  // namespace qw
