// webassets: the game's assets for the browser build, converted and packed.
//   webassets --roots DIR[:DIR...] --out DIR [--split NAME=PREFIX]... [--keep PREFIX]...
//             [--jpeg-under PREFIX]... [--jpeg-quality N] [--ogg-quality Q]
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "tools/webassets/web_assets.hpp"

namespace {

const char* kUsage =
    "usage: webassets --roots DIR[:DIR...] --out DIR [--split NAME=PREFIX]... [--keep PREFIX]...\n"
    "                 [--jpeg-under PREFIX]... [--jpeg-quality 1..100] [--ogg-quality -0.1..1]\n";

// Empty pieces are dropped, so "a::b:" gives a and b. A text of nothing but colons gives an empty
// list, which main turns away when it comes from --roots.
std::vector<std::string> SplitList(const std::string& text) {
    std::vector<std::string> out;
    std::size_t start = 0;
    // After a trailing colon, start equals the size; the search then finds nothing, the empty
    // piece is dropped and the loop ends.
    while (start <= text.size()) {
        const std::size_t end = text.find(':', start);
        const std::string part = text.substr(start, end == std::string::npos ? end : end - start);
        if (!part.empty()) out.push_back(part);
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return out;
}

double Mb(std::size_t bytes) {
    return static_cast<double>(bytes) / (1024.0 * 1024.0);
}

}  // namespace

int main(int argc, char** argv) {
    qw::webassets::Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Every option takes a value, so arguments are consumed in pairs. This test comes before
        // the name is looked at, so an unknown option in last place is also reported as lacking a
        // value.
        if (i + 1 >= argc) {
            std::fprintf(stderr, "webassets: %s needs a value\n%s", arg.c_str(), kUsage);
            return 2;
        }
        const std::string value = argv[++i];
        if (arg == "--roots") {
            // A second --roots replaces the first, whereas --split, --keep and --jpeg-under add
            // up.
            options.roots = SplitList(value);
        } else if (arg == "--out") {
            options.out = value;
        } else if (arg == "--split") {
            const std::size_t eq = value.find('=');
            // The cut is at the first '=', so the prefix may contain more of them: "a=b=c" gives
            // name a and prefix b=c. Neither side may be empty.
            if (eq == std::string::npos || eq == 0 || eq + 1 == value.size()) {
                std::fprintf(stderr, "webassets: --split wants NAME=PREFIX, not '%s'\n",
                             value.c_str());
                return 2;
            }
            options.splits.push_back({value.substr(0, eq), value.substr(eq + 1)});
        } else if (arg == "--keep") {
            options.keep.push_back(value);
        } else if (arg == "--jpeg-under") {
            options.jpegUnder.push_back(value);
        } else if (arg == "--jpeg-quality") {
            options.jpegQuality = std::atoi(value.c_str());
            // atoi returns 0 for text that does not start with a number, and the lower bound turns
            // that away.
            if (options.jpegQuality < 1 || options.jpegQuality > 100) {
                std::fprintf(stderr, "webassets: --jpeg-quality is 1..100, not '%s'\n",
                             value.c_str());
                return 2;
            }
        } else if (arg == "--ogg-quality") {
            options.oggQuality = std::strtof(value.c_str(), nullptr);
            // Written as a negated range so that "nan", which strtof accepts, fails as well: every
            // comparison with NaN is false.
            if (!(options.oggQuality >= -0.1f && options.oggQuality <= 1.f)) {
                std::fprintf(stderr, "webassets: --ogg-quality is -0.1..1, not '%s'\n",
                             value.c_str());
                return 2;
            }
        } else {
            std::fprintf(stderr, "webassets: unknown option '%s'\n%s", arg.c_str(), kUsage);
            return 2;
        }
    }
    // Checked only after the loop, so the options may come in any order.
    if (options.roots.empty() || options.out.empty()) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    qw::webassets::Report report;
    std::string error;
    // Exit code 1 means the build failed, while 2 is kept for a bad command line.
    if (!qw::webassets::BuildWebAssets(options, report, error)) {
        std::fprintf(stderr, "webassets: %s\n", error.c_str());
        return 1;
    }
    // Notes go to stderr, leaving only the summary and the package sizes on stdout.
    for (const std::string& note : report.notes)
        std::fprintf(stderr, "webassets: %s\n", note.c_str());
    std::printf(
        "webassets: %zu files, %.1f MB as built, %.1f MB for the web (%zu pictures made "
        "JPEG, %zu JPEGs recoded smaller, %zu sounds made Ogg Vorbis)\n",
        report.files, Mb(report.bytesIn), Mb(report.bytesOut), report.pictures, report.jpegsRecoded,
        report.sounds);
    for (const auto& [name, bytes] : report.packageBytes)
        std::printf("webassets:   %s.pack %.1f MB\n", name.c_str(), Mb(bytes));
    return 0;
}
