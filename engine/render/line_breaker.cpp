/*
 * Splits UTF-8 text into lines that fit a width, as judged by the caller's measure function.
 * BreakLines cuts at newlines and hands each paragraph to BreakParagraph, which appends at least
 * one line to the shared vector. A paragraph that is too wide is first split into code points, so
 * that breaks fall between characters and the pieces can be cut straight from the original bytes.
 */
#include "engine/render/line_breaker.hpp"

namespace qw {
namespace {

// len has to come from Utf8SequenceLength, which has checked that the continuation bytes are
// there. E4 B8 AD gives 4 << 12 | 0x38 << 6 | 0x2D = 0x4E2D, which IsCjk accepts.
char32_t DecodeAt(std::string_view text, std::size_t i, std::size_t len) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[i + k]); };
    switch (len) {
        case 2:
            return static_cast<char32_t>(((byte(0) & 0x1Fu) << 6) | (byte(1) & 0x3Fu));
        case 3:
            return static_cast<char32_t>(((byte(0) & 0x0Fu) << 12) | ((byte(1) & 0x3Fu) << 6) |
                                         (byte(2) & 0x3Fu));
        case 4:
            return static_cast<char32_t>(((byte(0) & 0x07u) << 18) | ((byte(1) & 0x3Fu) << 12) |
                                         ((byte(2) & 0x3Fu) << 6) | (byte(3) & 0x3Fu));
        default:
            // A stray byte stands for itself; being below 0x100 it never counts as CJK.
            return byte(0);
    }
}

// Han, kana, Hangul, CJK punctuation and full-width forms: a line may break around any of them.
bool IsCjk(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) ||
           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF) ||
           (c >= 0x20000 && c <= 0x3FFFF);
}

struct CodePoint {
    std::size_t begin;
    std::size_t end;
    char32_t value;
};

std::vector<CodePoint> Split(std::string_view text) {
    std::vector<CodePoint> out;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t len = Utf8SequenceLength(text, i);
        out.push_back({i, i + len, DecodeAt(text, i, len)});
        i += len;
    }
    return out;
}

void BreakParagraph(std::string_view para, float maxWidth, const TextMeasure& measure,
                    std::vector<std::string>& lines) {
    if (maxWidth <= 0 || measure(para) <= maxWidth) {
        lines.emplace_back(para);
        return;
    }
    const std::vector<CodePoint> cps = Split(para);
    const std::size_t n = cps.size();
    // A line may end before code point k (k == n: at the end of the paragraph).
    auto canBreakBefore = [&](std::size_t k) {
        if (k == n) return true;
        // k must be at least 1 for the look back at k - 1; the search below starts at start + 1.
        return cps[k].value == U' ' || IsCjk(cps[k].value) || IsCjk(cps[k - 1].value);
    };
    auto piece = [&](std::size_t from, std::size_t to) {
        const std::size_t b = cps[from].begin;
        return para.substr(b, (to == n ? para.size() : cps[to].begin) - b);
    };
    const std::size_t linesBefore = lines.size();
    std::size_t start = 0;
    while (start < n && cps[start].value == U' ') ++start;
    while (start < n) {
        std::size_t best = 0;  // 0: nothing fits yet
        // With room for five equal characters, "ab cd ef" fits at k = 2 and k = 5 but not at k =
        // 8, so best is 5 and the line is "ab cd".
        for (std::size_t k = start + 1; k <= n; ++k) {
            // A line ending just after a space is no candidate, which keeps trailing spaces out of
            // both the measured width and the output.
            if (!canBreakBefore(k) || cps[k - 1].value == U' ') continue;
            if (measure(piece(start, k)) > maxWidth) break;
            best = k;
        }
        // 0 cannot be a real break, as k is at least 1.
        if (best == 0) {
            // The first word alone is too wide: as many characters as fit, at least one.
            best = start + 1;
            // best already includes one character, even one that is too wide, so start moves
            // forward on every pass and the outer loop ends.
            while (best < n && cps[best].value != U' ' &&
                   measure(piece(start, best + 1)) <= maxWidth)
                ++best;
        }
        lines.emplace_back(piece(start, best));
        start = best;
        while (start < n && cps[start].value == U' ') ++start;
    }
    if (lines.size() == linesBefore) lines.emplace_back();  // only spaces: an empty line
}

}  // namespace

// i must be inside text. A truncated or malformed sequence counts as 1 byte, so a scan goes on at
// the next byte and DecodeAt never reads past the end.
std::size_t Utf8SequenceLength(std::string_view text, std::size_t i) {
    const auto lead = static_cast<unsigned char>(text[i]);
    std::size_t len = 1;
    if ((lead & 0xE0u) == 0xC0u) {
        len = 2;
    } else if ((lead & 0xF0u) == 0xE0u) {
        len = 3;
    } else if ((lead & 0xF8u) == 0xF0u) {
        len = 4;
    }
    if (i + len > text.size()) return 1;
    for (std::size_t k = 1; k < len; ++k)
        if ((static_cast<unsigned char>(text[i + k]) & 0xC0u) != 0x80u) return 1;
    return len;
}

std::vector<std::string> BreakLines(std::string_view text, float maxWidth,
                                    const TextMeasure& measure) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    // The body runs for an empty piece too: "" gives one empty line, and "a\n" gives "a" and an
    // empty line.
    while (true) {
        const std::size_t nl = text.find('\n', start);
        BreakParagraph(text.substr(start, nl == std::string_view::npos ? nl : nl - start), maxWidth,
                       measure, lines);
        if (nl == std::string_view::npos) break;
        start = nl + 1;
    }
    return lines;
}

}  // namespace qw
