#pragma once
// The object library: every kind of object the scenes may be furnished with, read from the
// data files of a scene folder's props/ and bound to the drawings of the same ids.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/bookgen/props/prop_kind.hpp"

namespace bookgen {

class PropLibrary {
  public:
    // Reads every .json file of folder, in name order, each a {"kinds": [...]} list. Every
    // fault is reported through qw::Log::Error naming the file, the kind and the field;
    // nullopt when any was found. Pointers to the kinds stay valid while the library lives,
    // moved or not.
    static std::optional<PropLibrary> Load(const std::string& folder);

    // Every kind: the files in name order, each file's kinds in its order.
    const std::vector<PropKind>& Kinds() const { return kinds_; }
    // nullptr for an unknown id.
    const PropKind* Find(std::string_view id) const;
    // Changes whenever any file's name or bytes do: part of every output's content hash.
    const std::string& Digest() const { return digest_; }

  private:
    std::vector<PropKind> kinds_;
    std::string digest_;
};

}  // namespace bookgen
