/*
 * Merges the asset roots into one list of relative paths. ListAssets walks the roots in the order
 * given, drops what IsBuildOnly rejects and gathers the rest in a map, whose key order makes the
 * result sorted.
 */
#include "tools/webassets/asset_list.hpp"

#include <algorithm>
#include <filesystem>
#include <map>

namespace qw::webassets {

namespace fs = std::filesystem;

bool IsBuildOnly(const std::string& path) {
    auto endsWith = [&](const std::string& end) {
        return path.size() >= end.size() &&
               path.compare(path.size() - end.size(), end.size(), end) == 0;
    };
    // Searching backwards from position 0 can match only at the start, so a "ui-src/" deeper in
    // the path does not count.
    return path.rfind("ui-src/", 0) == 0 || endsWith(".hash") || endsWith(".svg");
}

std::vector<AssetFile> ListAssets(const std::vector<std::string>& roots) {
    std::map<std::string, std::string> found;
    for (const std::string& root : roots) {
        std::error_code ec;
        if (!fs::is_directory(root, ec)) continue;
        for (auto it = fs::recursive_directory_iterator(root, ec);
             !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
            if (!it->is_regular_file(ec)) continue;
            // The generic form has '/' on every platform, which the prefix test in IsBuildOnly
            // relies on.
            const std::string rel = fs::relative(it->path(), root, ec).generic_string();
            if (ec || IsBuildOnly(rel)) continue;
            found.emplace(rel, it->path().string());  // the first root keeps its file
        }
    }
    std::vector<AssetFile> out;
    out.reserve(found.size());
    for (auto& [path, source] : found) out.push_back({path, source});
    return out;
}

}  // namespace qw::webassets
