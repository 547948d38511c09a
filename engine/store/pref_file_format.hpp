#pragma once
// The text form of a preference file, one entry a line:
//
//   qw-prefs 1
//   i<TAB><key><TAB><decimal integer>
//   s<TAB><key><TAB><string>
//   end<TAB><entry count><TAB><CRC-32 of every byte before this line, 8 hex digits>
//
// Every line ends with '\n'. Keys and strings escape the backslash as "\\", tab as "\t",
// newline as "\n", carriage return as "\r" and any other byte below 0x20 and 0x7F as "\xHH";
// all other bytes (UTF-8 included) stand as they are. Entries are written in key order.
#include <optional>
#include <string>
#include <string_view>

#include "engine/store/pref_store.hpp"

namespace qw {

inline constexpr std::string_view kPrefFileHeader = "qw-prefs 1";

std::string EncodePrefFile(const PrefEntries& entries);

// The entries of a well-formed file; nullopt with `problem` set to a short description of
// the first fault found (truncation, checksum, header, a malformed line) otherwise.
std::optional<PrefEntries> DecodePrefFile(std::string_view text, std::string& problem);

}  // namespace qw
