#pragma once
// The chapter's preview card: its setting, furnished as in its first level.
#include <string>

#include "tools/bookgen/book/book_desc.hpp"

namespace bookgen {

constexpr int kPreviewWidth = 640;
constexpr int kPreviewHeight = 400;

bool WritePreview(const ChapterDesc& chapter, const std::string& path);

}  // namespace bookgen
