#include "tools/bookgen/book/comic.hpp"

namespace bookgen {

bool WriteComic(const ChapterDesc& chapter, const ComicDesc& comic, const std::string& stem) {
    (void)chapter;
    (void)comic;
    (void)stem;
    return true;
}

}  // namespace bookgen
