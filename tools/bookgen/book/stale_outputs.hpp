#pragma once
// Outputs of levels, comics and chapters that the book no longer has. A level, comic or
// chapter taken out of the scene files would otherwise stay in the asset folder from an
// earlier run, and a later look at the folder could not tell it from a current one.
#include <string>
#include <vector>

#include "tools/bookgen/book/book_desc.hpp"

namespace bookgen {

// Removes from <out>/book what the generator once made for a chapter, level or comic that
// `book` does not have, and returns their names ("chapter1/level3", "chapter2/comic/7",
// "chapter4/preview", "chapter5"). Only names the generator writes are touched; anything else
// in the folder stays.
std::vector<std::string> RemoveStaleOutputs(const BookDesc& book, const std::string& out);

}  // namespace bookgen
