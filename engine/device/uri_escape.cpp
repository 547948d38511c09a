#include "engine/device/uri_escape.hpp"

#include <cstring>

namespace qw {
namespace {

bool KeptAsIs(unsigned char byte) {
    if ((byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
        (byte >= '0' && byte <= '9'))
        return true;
    return byte != 0 && std::strchr("-._~:/?#[]@!$&'()*+,;=", byte) != nullptr;
}

}  // namespace

std::string EscapeUriString(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (const char ch : text) {
        const auto byte = static_cast<unsigned char>(ch);
        if (KeptAsIs(byte)) {
            out += ch;
        } else {
            out += '%';
            out += kHex[byte >> 4];
            out += kHex[byte & 0x0F];
        }
    }
    return out;
}

}  // namespace qw
