#pragma once
// Reading one of bookgen's data files (a scene file, an object library file): the JSON, its
// fields by name and type, and every fault reported through qw::Log::Error with the file's
// name and where in it the fault is.
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace bookgen {

class JsonFileReader {
  public:
    explicit JsonFileReader(std::string file) : file_(std::move(file)) {}

    // Reports "bookgen: <file>: <what>" and remembers that the file has a fault.
    void Fail(const std::string& what);
    bool ok() const { return ok_; }
    const std::string& file() const { return file_; }

    // The file's JSON; nullopt (reported) when it cannot be read or is not JSON.
    std::optional<nlohmann::json> Load();

    // A field of the given type (number_integer: any integer; number_float: any number);
    // reports it when missing (if required) or of another type. `where` prefixes the message
    // ("level 2: ").
    const nlohmann::json* Field(const nlohmann::json& object, const std::string& key,
                                nlohmann::json::value_t type, const std::string& where,
                                bool required = true);

    // Reports every field of object that is not one of known, so a misspelt optional field
    // is not silently ignored.
    void OnlyFields(const nlohmann::json& object, std::initializer_list<std::string_view> known,
                    const std::string& where);

  private:
    std::string file_;
    bool ok_ = true;
};

// The value that name stands for among names ("bottom" -> Anchor::Bottom); nullopt for a
// name not among them.
template <typename T>
std::optional<T> FromName(std::string_view name,
                          std::initializer_list<std::pair<std::string_view, T>> names) {
    for (const auto& [n, value] : names)
        if (n == name) return value;
    return std::nullopt;
}

}  // namespace bookgen
