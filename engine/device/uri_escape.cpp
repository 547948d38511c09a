/*
 * Both public functions run the same byte-by-byte escape loop and differ only in the predicate
 * that says which bytes stay as they are.
 */
#include "engine/device/uri_escape.hpp"

#include <cstring>

namespace qw {
namespace {

bool IsUnreserved(unsigned char byte) {
    return (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
           (byte >= '0' && byte <= '9') || byte == '-' || byte == '.' || byte == '_' || byte == '~';
}

bool IsOneOf(unsigned char byte, const char* set) {
    // strchr also matches the terminating zero of the set, so without the first test a zero byte
    // would be kept instead of escaped.
    return byte != 0 && std::strchr(set, byte) != nullptr;
}

template <class Keep>
std::string Escape(std::string_view text, Keep keep) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (const char ch : text) {
        // A plain char may be negative, which would make the shift below index outside kHex. A
        // space, 0x20, becomes "%20".
        const auto byte = static_cast<unsigned char>(ch);
        if (keep(byte)) {
            out += ch;
        } else {
            out += '%';
            out += kHex[byte >> 4];
            out += kHex[byte & 0x0F];
        }
    }
    return out;
}

}  // namespace

std::string EscapeUriString(std::string_view text) {
    return Escape(text, [](unsigned char byte) {
        return IsUnreserved(byte) || IsOneOf(byte, ":/?#[]@!$&'()*+,;=");
    });
}

std::string EscapeUriQueryValue(std::string_view text) {
    return Escape(
        text, [](unsigned char byte) { return IsUnreserved(byte) || IsOneOf(byte, "!$'()*,;:@"); });
}

}  // namespace qw
