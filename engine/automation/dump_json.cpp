/*
 * Builds JSON fragments as plain strings. JsonNumber prints with fixed decimals and then trims,
 * JsonString escapes byte by byte, and JsonStrings joins the results of JsonString into an array.
 */
#include "engine/automation/dump_json.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace qw {

std::string JsonNumber(double value, int decimals) {
    // JSON has no notation for NaN or infinity.
    if (!std::isfinite(value)) return "null";
    char buf[64];
    // The clamp matters below zero too, since printf treats a negative precision as if none were
    // given.
    const int written = std::snprintf(buf, sizeof buf, "%.*f", std::clamp(decimals, 0, 17), value);
    std::size_t n = written > 0 ? std::min(static_cast<std::size_t>(written), sizeof buf - 1) : 0;
    // Only zeros after a decimal point may go: "3.500000" becomes "3.5" and "3.000000" becomes
    // "3", but "100" must stay whole.
    if (std::string_view(buf, n).find('.') != std::string_view::npos) {
        while (n > 0 && buf[n - 1] == '0') --n;
        if (n > 0 && buf[n - 1] == '.') --n;
    }
    const std::string_view text(buf, n);
    // A tiny negative value such as -0.0000001 at 6 decimals trims down to "-0".
    return text == "-0" ? std::string(1, '0') : std::string(text);
}

std::string JsonString(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 2);
    out += '"';
    for (const char ch : text) {
        // Where char is signed, UTF-8 bytes from 0x80 up would be negative and pass the test for
        // control characters below.
        const auto u = static_cast<unsigned char>(ch);
        switch (ch) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (u < 0x20) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\u%04x", u);
                    out += buf;
                } else {
                    out += ch;
                }
        }
    }
    out += '"';
    return out;
}

std::string JsonStrings(const std::vector<std::string>& texts) {
    std::string out(1, '[');
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (i) out += ",";
        out += JsonString(texts[i]);
    }
    out += ']';
    return out;
}

}  // namespace qw
