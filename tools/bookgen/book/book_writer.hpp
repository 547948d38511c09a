#pragma once
// The book's outline ("book/book"): name, picture and hotspot size, chapters.
#include <string>

#include "tools/bookgen/book/book_desc.hpp"

namespace bookgen {

std::string BookOutlineJson(const BookDesc& book);
bool WriteBookOutline(const BookDesc& book, const std::string& path);

}  // namespace bookgen
