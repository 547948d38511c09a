/*
 * Loads a JSON file and checks its fields, with each fault passing through Fail. Fail only logs
 * and clears ok_, and nothing here sets ok_ again, so a caller can check on past a fault and test
 * ok() at the end. Pointers from Field lead into the JSON passed in, which must outlive them.
 */
#include "tools/bookgen/book/json_reader.hpp"

#include <algorithm>
#include <fstream>

#include "engine/core/log.hpp"

namespace bookgen {

using nlohmann::json;

void JsonFileReader::Fail(const std::string& what) {
    qw::Log::Error("bookgen: " + file_ + ": " + what);
    ok_ = false;
}

std::optional<json> JsonFileReader::Load() {
    std::ifstream in(file_);
    if (!in) {
        Fail("cannot be read");
        return std::nullopt;
    }
    try {
        return json::parse(in);
    } catch (const json::exception& e) {
        Fail(std::string("is not valid JSON: ") + e.what());
        return std::nullopt;
    }
}

const json* JsonFileReader::Field(const json& object, const std::string& key, json::value_t type,
                                  const std::string& where, bool required) {
    auto it = object.find(key);
    if (it == object.end()) {
        if (required) Fail(where + "\"" + key + "\" is missing");
        return nullptr;
    }
    // The parser stores 5 as unsigned and -5 as signed, so comparing exact types would reject one
    // of them.
    const bool number =
        type == json::value_t::number_integer || type == json::value_t::number_unsigned;
    const bool matches = number                                ? it->is_number_integer()
                         : type == json::value_t::number_float ? it->is_number()
                                                               : it->type() == type;
    if (!matches) {
        Fail(where + "\"" + key + "\" has the wrong type");
        return nullptr;
    }
    return &*it;
}

// Needs a JSON object, as key() throws for array elements. Reports without stopping, so two
// misspelt fields give two messages.
void JsonFileReader::OnlyFields(const json& object, std::initializer_list<std::string_view> known,
                                const std::string& where) {
    for (auto it = object.begin(); it != object.end(); ++it)
        if (std::find(known.begin(), known.end(), it.key()) == known.end())
            Fail(where + "\"" + it.key() + "\" is not a known field");
}

}  // namespace bookgen
