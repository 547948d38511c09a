#include "tools/bookgen/book/preview.hpp"

namespace bookgen {

bool WritePreview(const ChapterDesc& chapter, const std::string& path) {
    (void)chapter;
    (void)path;
    return true;
}

}  // namespace bookgen
