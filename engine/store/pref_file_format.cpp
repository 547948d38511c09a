/*
 * Turns preference entries into a text file of tab-separated lines and back, refusing a file that
 * is not whole. The encoder writes a header, one line per entry and an end line holding the entry
 * count and a CRC-32 of everything before it. The decoder checks the header, the final newline,
 * the end line and the checksum before it parses an entry. Escaping keeps raw tabs and newlines
 * out of keys and strings, so both sides can rely on them as separators.
 */
#include "engine/store/pref_file_format.hpp"

#include <charconv>
#include <cstdio>

#include "engine/store/crc32.hpp"

namespace qw {
namespace {

void AppendEscaped(std::string& out, std::string_view text) {
    for (const char ch : text) {
        // Where char is signed, bytes from 0x80 up are negative and would pass the test for
        // control characters below; as unsigned they are copied unchanged, which keeps UTF-8 text
        // as it is.
        const auto byte = static_cast<unsigned char>(ch);
        switch (ch) {
            case '\\':
                out += "\\\\";
                break;
            case '\t':
                out += "\\t";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            default:
                if (byte < 0x20 || byte == 0x7F) {
                    // Four characters and the terminating zero: byte 0x01 becomes "\x01".
                    char hex[5];
                    std::snprintf(hex, sizeof hex, "\\x%02X", byte);
                    out += hex;
                } else {
                    out += ch;
                }
        }
    }
}

int HexDigit(char ch) {
    if (ch >= '0' && ch <= '9') return ch - '0';
    if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
    if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
    return -1;
}

// Undoes AppendEscaped. A backslash at the very end, an unknown escape or a bad hex digit gives
// nullopt, so the caller rejects the line instead of keeping a guess.
std::optional<std::string> Unescape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char ch = text[i];
        if (ch != '\\') {
            out += ch;
            continue;
        }
        if (++i == text.size()) return std::nullopt;
        switch (text[i]) {
            case '\\':
                out += '\\';
                break;
            case 't':
                out += '\t';
                break;
            case 'n':
                out += '\n';
                break;
            case 'r':
                out += '\r';
                break;
            case 'x': {
                // `i` stands on the 'x' and two digits must follow. "\x4" has size 3 with i = 1,
                // so 3 >= 3 refuses it; "\x41" has size 4 and gives 4 * 16 + 1 = 65, the letter A.
                if (i + 2 >= text.size()) return std::nullopt;
                const int hi = HexDigit(text[i + 1]);
                const int lo = HexDigit(text[i + 2]);
                if (hi < 0 || lo < 0) return std::nullopt;
                out += static_cast<char>(hi * 16 + lo);
                i += 2;
                break;
            }
            default:
                return std::nullopt;
        }
    }
    return out;
}

// Accepts the text only when all of it is one number: "12a" stops short of the end, and a value
// too large for Int gives an error code. A minus sign is accepted for signed types only.
template <typename Int>
bool ParseWhole(std::string_view text, Int& value, int base = 10) {
    if (text.empty() || text.front() == '+') return false;
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value, base);
    return result.ec == std::errc() && result.ptr == end;
}

// Splits "a<TAB>b<TAB>c" into exactly three fields.
bool SplitThree(std::string_view line, std::string_view (&fields)[3]) {
    const std::size_t first = line.find('\t');
    if (first == std::string_view::npos) return false;
    const std::size_t second = line.find('\t', first + 1);
    // A third tab means a fourth field and is refused. Empty fields are allowed, so an empty
    // string value survives the round trip.
    if (second == std::string_view::npos || line.find('\t', second + 1) != std::string_view::npos)
        return false;
    fields[0] = line.substr(0, first);
    fields[1] = line.substr(first + 1, second - first - 1);
    fields[2] = line.substr(second + 1);
    return true;
}

// The checksum is padded to eight digits, the exact length the decoder demands: 2 entries and
// 0x1a2b give "2" and "00001a2b".
std::string EndLine(std::size_t count, std::uint32_t crc) {
    char line[64];
    std::snprintf(line, sizeof line, "end\t%zu\t%08x\n", count, static_cast<unsigned>(crc));
    return line;
}

}  // namespace

std::string EncodePrefFile(const PrefEntries& entries) {
    std::string out(kPrefFileHeader);
    out += '\n';
    for (const auto& [key, value] : entries) {
        if (const int* number = std::get_if<int>(&value)) {
            out += "i\t";
            AppendEscaped(out, key);
            out += '\t';
            out += std::to_string(*number);
        } else {
            out += "s\t";
            AppendEscaped(out, key);
            out += '\t';
            AppendEscaped(out, std::get<std::string>(value));
        }
        out += '\n';
    }
    // The checksum is computed before the end line is appended, so it covers the header and the
    // entries but not itself.
    out += EndLine(entries.size(), Crc32(out));
    return out;
}

std::optional<PrefEntries> DecodePrefFile(std::string_view text, std::string& problem) {
    if (text.empty()) {
        problem = "the file is empty";
        return std::nullopt;
    }
    const std::string header = std::string(kPrefFileHeader) + "\n";
    if (text.substr(0, header.size()) != header) {
        // A text that matches the start of the header was cut short; other text is not this format
        // at all.
        problem =
            std::string_view(header).substr(0, text.size()) == text
                ? "it is truncated inside the header line"
                : "it does not begin with the header line '" + std::string(kPrefFileHeader) + "'";
        return std::nullopt;
    }
    if (text.back() != '\n') {
        problem = "it is truncated (the last line is incomplete)";
        return std::nullopt;
    }
    // The search starts just before the final newline to find the one that ends the line above.
    // With only a header there is none: npos + 1 wraps to 0, which is below the header size and so
    // counts as a missing end line.
    const std::size_t endStart = text.rfind('\n', text.size() - 2) + 1;
    const std::string_view endLine = text.substr(endStart, text.size() - 1 - endStart);
    if (endStart < header.size() || endLine.substr(0, 4) != "end\t") {
        problem = "it is truncated (the end line is missing)";
        return std::nullopt;
    }
    std::string_view endFields[3];
    std::size_t count = 0;
    std::uint32_t storedCrc = 0;
    if (!SplitThree(endLine, endFields) || !ParseWhole(endFields[1], count) ||
        endFields[2].size() != 8 || !ParseWhole(endFields[2], storedCrc, 16)) {
        problem = "the end line is malformed";
        return std::nullopt;
    }
    const std::string_view body = text.substr(0, endStart);
    // Compared before the entries are parsed, so changed bytes are reported as a checksum mismatch
    // and not as some malformed line.
    const std::uint32_t crc = Crc32(body);
    if (crc != storedCrc) {
        char detail[96];
        std::snprintf(detail, sizeof detail, "checksum mismatch (stored %08x, computed %08x)",
                      static_cast<unsigned>(storedCrc), static_cast<unsigned>(crc));
        problem = detail;
        return std::nullopt;
    }

    PrefEntries entries;
    std::size_t lineNumber = 1;
    std::size_t pos = header.size();
    while (pos < endStart) {
        ++lineNumber;
        // Always found, because the body ends with the newline just before the end line.
        const std::size_t newline = text.find('\n', pos);
        const std::string_view line = text.substr(pos, newline - pos);
        pos = newline + 1;
        std::string_view fields[3];
        std::optional<std::string> key;
        bool ok = SplitThree(line, fields) && (key = Unescape(fields[1])).has_value();
        PrefValue value;
        if (ok && fields[0] == "i") {
            int number = 0;
            ok = ParseWhole(fields[2], number);
            value = number;
        } else if (ok && fields[0] == "s") {
            std::optional<std::string> str = Unescape(fields[2]);
            ok = str.has_value();
            if (ok) value = std::move(*str);
        } else {
            ok = false;
        }
        if (!ok) {
            problem = "line " + std::to_string(lineNumber) + " is malformed";
            return std::nullopt;
        }
        // emplace keeps the first value and reports the repeat, which makes the file unusable
        // instead of letting one of the two values win.
        if (!entries.emplace(std::move(*key), std::move(value)).second) {
            problem = "line " + std::to_string(lineNumber) + " repeats a key";
            return std::nullopt;
        }
    }
    if (entries.size() != count) {
        problem = "the end line counts " + std::to_string(count) + " entries but there are " +
                  std::to_string(entries.size());
        return std::nullopt;
    }
    return entries;
}

}  // namespace qw
