#pragma once
// Breaks UTF-8 text into lines for the text rasterizer. It knows nothing of fonts: the caller
// measures a piece of text in pixels.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace qw {

using TextMeasure = std::function<float(std::string_view)>;

// '\n' always ends a line. With maxWidth > 0 a line that is too wide breaks at the last
// opportunity that still fits: before a space, or before or after a CJK character (those
// scripts have no spaces). A single word wider than maxWidth breaks between characters,
// never inside one. Spaces at a break are dropped; every line keeps at least one character.
std::vector<std::string> BreakLines(std::string_view text, float maxWidth,
                                    const TextMeasure& measure);

// The byte length of the UTF-8 sequence starting at text[i] (1 for a stray byte).
std::size_t Utf8SequenceLength(std::string_view text, std::size_t i);

}  // namespace qw
