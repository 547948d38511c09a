/*
 * Keeps integers and strings in one ordered map in memory, where setting a key replaces its old
 * value whatever the type, and leaves saving to subclasses.
 */
#include "engine/store/pref_store.hpp"

namespace qw {

// Save is called once, after the last SetInt, so the group goes to it complete. If a key is listed
// twice, the later value wins.
bool PrefStore::SetIntsAndSave(std::initializer_list<std::pair<std::string_view, int>> values) {
    for (const auto& [key, value] : values) SetInt(key, value);
    return Save();
}

int MapPrefStore::GetInt(std::string_view key, int defaultValue) const {
    const auto it = entries_.find(key);
    if (it == entries_.end()) return defaultValue;
    // get_if gives null when the key holds a string, so the caller gets the default rather than an
    // exception.
    const int* value = std::get_if<int>(&it->second);
    return value ? *value : defaultValue;
}

void MapPrefStore::SetInt(std::string_view key, int value) {
    entries_.insert_or_assign(std::string(key), PrefValue(value));
}

std::string MapPrefStore::GetString(std::string_view key, std::string_view defaultValue) const {
    const auto it = entries_.find(key);
    if (it == entries_.end()) return std::string(defaultValue);
    const std::string* value = std::get_if<std::string>(&it->second);
    return value ? *value : std::string(defaultValue);
}

void MapPrefStore::SetString(std::string_view key, std::string_view value) {
    entries_.insert_or_assign(std::string(key), PrefValue(std::string(value)));
}

bool MapPrefStore::HasKey(std::string_view key) const {
    return entries_.find(key) != entries_.end();
}

void MapPrefStore::DeleteKey(std::string_view key) {
    const auto it = entries_.find(key);
    if (it != entries_.end()) entries_.erase(it);
}

void MapPrefStore::DeleteAll() {
    entries_.clear();
}

}  // namespace qw
