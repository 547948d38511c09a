/*
 * Fills lines greedily, measuring the whole candidate line with the same font setup that draws it.
 * Words are split at spaces only and rejoined with one, so runs of spaces collapse, and blank text
 * gives no lines.
 */
#include "tools/bookgen/art/text_wrap.hpp"

#include "tools/bookgen/art/paint.hpp"

namespace bookgen {

std::vector<std::string> WrapText(cairo_t* cr, std::string_view text, double size,
                                  double maxWidth) {
    std::vector<std::string> lines;
    std::string line;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && text[i] == ' ') ++i;
        std::size_t j = i;
        while (j < text.size() && text[j] != ' ') ++j;
        // Only trailing spaces were left.
        if (j == i) break;
        const std::string word(text.substr(i, j - i));
        const std::string candidate = line.empty() ? word : line + " " + word;
        // The first word of a line is accepted unmeasured, so a word wider than maxWidth gets a
        // line to itself and overflows instead of being split.
        if (!line.empty() && paint::TextWidth(cr, candidate, size) > maxWidth) {
            lines.push_back(line);
            line = word;
        } else {
            line = candidate;
        }
        i = j;
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
}

}  // namespace bookgen
