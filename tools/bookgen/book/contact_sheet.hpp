#pragma once
// A contact sheet of one generated chapter: each level's two pictures side by side, with
// the hotspots outlined on picture B. For looking the generated book over.
#include <string>

namespace bookgen {

bool WriteContactSheet(const std::string& assetRoot, int chapterId, const std::string& path);

// The frames of a comic clip on one sheet, in order (every distinct image, scaled down).
bool WriteComicSheet(const std::string& clipPath, const std::string& path);

}  // namespace bookgen
