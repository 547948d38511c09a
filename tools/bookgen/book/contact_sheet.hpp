#pragma once
// A contact sheet of one generated chapter: each level's two pictures side by side, with
// the hotspots outlined on picture B. For looking the generated book over.
#include <string>

namespace bookgen {

bool WriteContactSheet(const std::string& assetRoot, int chapterId, const std::string& path);

}  // namespace bookgen
