#pragma once
// Settings: the build's configuration as string values by key (ad unit ids, application ids,
// the store page address, local ad behaviour, ...), a world service the platform fills at
// start-up from the settings file shipped with the build (assets/settings.json) and then from
// the command line (--set key=value), which wins.
//
// The file is one JSON object. Nested objects give dotted keys ({"ads": {"fillRate": 0.8}} is
// "ads.fillRate"); strings are taken as they are, numbers, booleans and arrays as their JSON
// text ("0.8", "true", "[1,2]"), null as the empty string.
#include <map>
#include <string>
#include <string_view>

namespace qw {

class Settings {
  public:
    // The value of key, or fallback when it is not set.
    std::string Get(std::string_view key, std::string_view fallback = {}) const;
    bool Has(std::string_view key) const;
    void Set(std::string key, std::string value);

    // Adds the values of a JSON object (replacing those of the same keys). False, with an
    // error line naming source and the problem, when the text is not a JSON object; nothing is
    // changed then.
    bool LoadJson(std::string_view json, std::string_view source);
    // Applies "key=value" (the value may be empty, the key may not). False, with an error
    // line, for text without '=' or with an empty key.
    bool ApplyOverride(std::string_view assignment);

    const std::map<std::string, std::string, std::less<>>& values() const { return values_; }

  private:
    std::map<std::string, std::string, std::less<>> values_;
};

}  // namespace qw
