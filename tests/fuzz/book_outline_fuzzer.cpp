// The book's outline: any text gives an outline whose every number is usable, or nothing.
#include <cmath>
#include <cstdlib>

#include "game/content/book_outline.hpp"
#include "tests/fuzz/fuzz_support.hpp"

// Feeds arbitrary bytes to ParseBookOutline and aborts when an accepted outline has no chapters, a
// size that is not positive and finite, or a chapter without levels. Comic level ids count from 1:
// with levelCount 3, ids 1 to 3 pass and 0 or 4 abort.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    qw::fuzz::SilenceLog();
    const auto outline =
        qw::game::ParseBookOutline(std::string(qw::fuzz::Text(data, size)), "book/book.json");
    if (!outline) return 0;
    if (outline->chapters.empty()) std::abort();
    for (const auto& size2 : {outline->pictureSize, outline->hotspotSize})
        if (!(size2.x > 0 && size2.y > 0 && std::isfinite(size2.x) && std::isfinite(size2.y)))
            std::abort();
    for (const auto& chapter : outline->chapters) {
        if (chapter.levelCount < 1) std::abort();
        for (int id : chapter.comicLevelIds)
            if (id < 1 || id > chapter.levelCount) std::abort();
    }
    return 0;
}
