// soundgen: synthesizes the game's sound effects and music into an asset folder.
//   soundgen <asset-dir> [--stamp <file>]
// Writes <asset-dir>/sound/<name>.wav and <asset-dir>/music/<name>.wav; files whose contents
// are already right are left untouched.
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tools/soundgen/catalogue.hpp"

namespace fs = std::filesystem;

namespace {

// A file that cannot be opened counts as different, so a missing clip gets written. The stream
// buffer iterators read raw bytes and, unlike formatted input, skip no whitespace.
bool SameContents(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::vector<std::uint8_t> old((std::istreambuf_iterator<char>(in)),
                                  std::istreambuf_iterator<char>());
    return old == bytes;
}

bool WriteFile(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
    std::error_code ec;
    fs::create_directories(path.parent_path(), ec);
    if (ec) {
        std::fprintf(stderr, "soundgen: cannot create %s: %s\n", path.parent_path().c_str(),
                     ec.message().c_str());
        return false;
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffered bytes, so the test has to come after it. A failed open or write
    // leaves the stream in a failed state too, and this one check covers all three.
    out.close();
    if (!out) {
        std::fprintf(stderr, "soundgen: cannot write %s\n", path.c_str());
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    std::string outDir;
    std::string stamp;
    for (int i = 1; i < argc; ++i) {
        // A trailing --stamp without a value falls through to the last branch, as do unknown
        // options and a second folder. That branch clears outDir, which leads to the usage text
        // and exit code 2.
        if (std::strcmp(argv[i], "--stamp") == 0 && i + 1 < argc) {
            stamp = argv[++i];
        } else if (outDir.empty() && argv[i][0] != '-') {
            outDir = argv[i];
        } else {
            outDir.clear();
            break;
        }
    }
    if (outDir.empty()) {
        std::fprintf(stderr, "usage: soundgen <asset-dir> [--stamp <file>]\n");
        return 2;
    }
    int written = 0;
    for (const qw::soundgen::Clip& clip : qw::soundgen::Catalogue()) {
        fs::path path = fs::path(outDir) / qw::soundgen::ClipFile(clip);
        std::vector<std::uint8_t> bytes = qw::soundgen::EncodeClip(clip);
        if (SameContents(path, bytes)) continue;
        // The run stops at the first failure, but clips already written stay and are skipped as
        // equal next time.
        if (!WriteFile(path, bytes)) return 1;
        ++written;
    }
    // A failed clip returns before this point, so only a run that got through the whole catalogue
    // writes the stamp, an empty file.
    if (!stamp.empty() && !WriteFile(stamp, {})) return 1;
    std::printf("soundgen: %d of %zu clips written to %s\n", written,
                qw::soundgen::Catalogue().size(), outDir.c_str());
    return 0;
}
