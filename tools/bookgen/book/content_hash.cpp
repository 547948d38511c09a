#include "tools/bookgen/book/content_hash.hpp"

#include <cstdio>
#include <fstream>
#include <sstream>

namespace bookgen {

ContentHash& ContentHash::Add(std::string_view part) {
    for (unsigned char c : part) {
        a_ = (a_ ^ c) * 0x100000001b3ull;
        b_ = (b_ ^ c) * 0x100000001b3ull + 0x9e37;
    }
    // A separator, so that ("ab", "c") and ("a", "bc") differ.
    a_ = (a_ ^ 0xff) * 0x100000001b3ull;
    b_ = (b_ ^ 0xfe) * 0x100000001b3ull;
    return *this;
}

ContentHash& ContentHash::Add(std::uint64_t value) {
    return Add(std::to_string(value));
}

std::string ContentHash::Hex() const {
    char text[33];
    std::snprintf(text, sizeof text, "%016llx%016llx", static_cast<unsigned long long>(a_),
                  static_cast<unsigned long long>(b_));
    return text;
}

std::string FileDigest(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return "missing";
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return ContentHash().Add(bytes.str()).Hex();
}

}  // namespace bookgen
