/*
 * Lists a folder tree as text, one line an entry, and reports a change when the text differs from
 * the one kept from the last look.
 */
#include "platform/web/folder_watch.hpp"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace qw {
namespace {

constexpr int kMaxDepth = 4;

void Collect(const std::string& folder, int depth, std::vector<std::string>& out) {
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return;
    std::vector<std::string> names;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (name != "." && name != "..") names.push_back(name);
    }
    ::closedir(dir);
    // readdir gives no fixed order; sorting keeps an unchanged folder from looking changed.
    std::sort(names.begin(), names.end());
    for (const std::string& name : names) {
        const std::string path = folder + "/" + name;
        struct stat st {};
        // lstat describes a symbolic link itself, so links are not followed into other folders; an
        // entry gone since the listing is skipped.
        if (::lstat(path.c_str(), &st) != 0) continue;
        if (S_ISDIR(st.st_mode)) {
            out.push_back(path + "/");
            // The watched folder is depth 0. Folders five levels down are listed by name but not
            // entered.
            if (depth < kMaxDepth) Collect(path, depth + 1, out);
            continue;
        }
        // The file id can show a replacement even when size and time are the same.
        out.push_back(path + " " + std::to_string(st.st_size) + " " +
                      std::to_string(static_cast<long long>(st.st_ino)) + " " +
                      std::to_string(static_cast<long long>(st.st_mtim.tv_sec)) + "." +
                      std::to_string(static_cast<long long>(st.st_mtim.tv_nsec)));
    }
}

}  // namespace

// folder_ is declared before last_, so it is set by the time Signature reads it.
FolderWatch::FolderWatch(std::string folder) : folder_(std::move(folder)), last_(Signature()) {}

std::string FolderWatch::Signature() const {
    std::vector<std::string> entries;
    Collect(folder_, 0, entries);
    std::string signature;
    for (const std::string& e : entries) signature += e + "\n";
    return signature;
}

bool FolderWatch::Changed() {
    std::string now = Signature();
    if (now == last_) return false;
    last_ = std::move(now);
    return true;
}

}  // namespace qw
