#pragma once
// The key-value preference store: integers and strings under string keys. A key holds one
// value of one type; the last Set wins, and a Get of the other type returns its default.
// Keys and values are arbitrary byte strings (UTF-8 in practice), the empty string included.
#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

namespace qw {

using PrefValue = std::variant<int, std::string>;
using PrefEntries = std::map<std::string, PrefValue, std::less<>>;

class PrefStore {
  public:
    virtual ~PrefStore() = default;

    virtual int GetInt(std::string_view key, int defaultValue = 0) const = 0;
    virtual void SetInt(std::string_view key, int value) = 0;
    virtual std::string GetString(std::string_view key,
                                  std::string_view defaultValue = "") const = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;
    virtual bool HasKey(std::string_view key) const = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    virtual void DeleteAll() = 0;
    // Makes the current values durable; false (values kept in memory) when that failed.
    virtual bool Save() = 0;

    // Sets every key and saves them in one durable step: a save cut short leaves all of them
    // stored or none. Values that belong together (a chapter and its level) go through here.
    bool SetIntsAndSave(std::initializer_list<std::pair<std::string_view, int>> values);
};

// A store whose values live in a map in memory; subclasses decide what Save does.
class MapPrefStore : public PrefStore {
  public:
    int GetInt(std::string_view key, int defaultValue = 0) const override;
    void SetInt(std::string_view key, int value) override;
    std::string GetString(std::string_view key, std::string_view defaultValue = "") const override;
    void SetString(std::string_view key, std::string_view value) override;
    bool HasKey(std::string_view key) const override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;

    const PrefEntries& entries() const { return entries_; }

  protected:
    PrefEntries entries_;
};

}  // namespace qw
