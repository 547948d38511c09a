#include "engine/assets/resources.hpp"

#include <sys/stat.h>

#include "engine/core/log.hpp"

namespace qw {

Resources::Resources(std::vector<std::string> roots) : roots_(std::move(roots)) {}

bool Resources::IsSafePath(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos ||
        path.find('\0') != std::string_view::npos)
        return false;
    std::size_t start = 0;
    while (start <= path.size()) {
        const std::size_t slash = path.find('/', start);
        const std::string_view part = path.substr(
            start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
        if (part.empty() || part == "." || part == "..") return false;
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    return true;
}

std::optional<std::string> Resources::Resolve(
    std::string_view path, std::initializer_list<std::string_view> endings) const {
    if (!IsSafePath(path)) {
        Log::Error("resource path refused (it must be relative, without '..'): '" +
                   std::string(path) + "'");
        return std::nullopt;
    }
    for (const auto& root : roots_) {
        for (std::string_view ending : endings) {
            std::string file = root + "/" + std::string(path) + std::string(ending);
            struct stat st {};
            if (::stat(file.c_str(), &st) == 0 && S_ISREG(st.st_mode)) return file;
        }
    }
    return std::nullopt;
}

std::vector<std::string> Resources::SplitRoots(std::string_view list) {
    std::vector<std::string> out;
    std::size_t start = 0;
    while (start <= list.size()) {
        const std::size_t colon = list.find(':', start);
        const std::string_view part = list.substr(
            start, colon == std::string_view::npos ? std::string_view::npos : colon - start);
        if (!part.empty()) out.emplace_back(part);
        if (colon == std::string_view::npos) break;
        start = colon + 1;
    }
    return out;
}

}  // namespace qw
