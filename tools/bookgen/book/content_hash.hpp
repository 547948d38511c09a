#pragma once
// Content hashes: what an output was made from, stored beside it, so that an unchanged
// level (or comic, or preview) is not made again.
#include <cstdint>
#include <string>
#include <string_view>

namespace bookgen {

class ContentHash {
  public:
    ContentHash& Add(std::string_view part);
    ContentHash& Add(std::uint64_t value);
    std::string Hex() const;  // 32 hex digits

  private:
    std::uint64_t a_ = 0xcbf29ce484222325ull;
    std::uint64_t b_ = 0x84222325cbf29ce4ull;
};

// The hash of a file's bytes; "missing" when it cannot be read.
std::string FileDigest(const std::string& path);

}  // namespace bookgen
