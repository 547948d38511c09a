/*
 * Runs the whole build: every listed asset is read into memory, converted where that applies,
 * grouped into packages and written. Each file travels as a PackedFile whose path and bytes a
 * conversion replaces together, so grouping and the index see the new extension. An unreadable
 * file, PNG or JPEG stops the run, while a WAV that cannot be converted is packed unchanged with a
 * note in the report.
 */
#include "tools/webassets/web_assets.hpp"

#include <fstream>
#include <set>
#include <sstream>

#include "tools/webassets/asset_list.hpp"
#include "tools/webassets/picture_convert.hpp"
#include "tools/webassets/sound_convert.hpp"

namespace qw::webassets {
namespace {

// An empty file counts as read: inserting nothing sets the fail bit on s, not on in, and bytes
// ends up empty.
bool ReadFile(const std::string& file, std::string& bytes) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    std::ostringstream s;
    s << in.rdbuf();
    bytes = s.str();
    return !in.bad();
}

// The size test comes first so that the subtraction cannot wrap. Case matters, so "A.PNG" does not
// match ".png".
bool EndsWith(const std::string& s, const std::string& end) {
    return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

// Cuts at the last dot only: "ui/a.b.png" gives "ui/a.b".
std::string Stem(const std::string& path) {
    return path.substr(0, path.rfind('.'));
}

bool Under(const std::string& path, const std::vector<std::string>& prefixes) {
    for (const std::string& p : prefixes)
        if (path.rfind(p, 0) == 0) return true;
    return false;
}

}  // namespace

bool BuildWebAssets(const Options& options, Report& report, std::string& error) {
    const std::vector<AssetFile> assets = ListAssets(options.roots);
    // Collected before the loop, because a file's sibling with the other extension may come later
    // in the list.
    std::set<std::string> paths;
    for (const AssetFile& a : assets) paths.insert(a.path);

    std::vector<PackedFile> files;
    for (const AssetFile& a : assets) {
        PackedFile f{a.path, {}};
        if (!ReadFile(a.source, f.bytes)) {
            error = "cannot read '" + a.source + "'";
            return false;
        }
        // Counted before any conversion; bytesOut is added after it, so the two can be compared.
        report.bytesIn += f.bytes.size();
        const std::string stem = Stem(a.path);
        // The game looks for name.png before name.jpg and name.wav before name.ogg: a file
        // that already has the other kind beside it stays as it is.
        if (EndsWith(a.path, ".png") && Under(a.path, options.jpegUnder) &&
            !paths.count(stem + ".jpg") && !paths.count(stem + ".jpeg")) {
            PictureResult r = PngToJpeg(a.source, options.jpegQuality);
            if (!r.error.empty()) {
                error = "'" + a.source + "': " + r.error;
                return false;
            }
            // Without an error and without a conversion, f still holds the PNG's own path and
            // bytes and is packed like that.
            if (r.converted) {
                f.path = stem + ".jpg";
                f.bytes = std::move(r.jpeg);
                ++report.pictures;
            }
        } else if (EndsWith(a.path, ".jpg") || EndsWith(a.path, ".jpeg")) {
            std::string smaller = OptimizeJpeg(f.bytes);
            if (smaller.empty()) {
                error = "'" + a.source + "' is not a JPEG that can be read";
                return false;
            }
            // A recoded file that is no smaller is dropped and the original bytes stay. The path
            // is the same either way, so no sibling check is needed.
            if (smaller.size() < f.bytes.size()) {
                f.bytes = std::move(smaller);
                ++report.jpegsRecoded;
            }
        } else if (EndsWith(a.path, ".wav") && !paths.count(stem + ".ogg")) {
            Pcm pcm;
            std::string why;
            std::string ogg;
            // Either step can fail and leaves its reason in why; ogg is then empty, which leads to
            // the note below.
            if (ParseWav(f.bytes, pcm, why)) ogg = EncodeVorbis(pcm, options.oggQuality, why);
            if (!ogg.empty()) {
                f.path = stem + ".ogg";
                f.bytes = std::move(ogg);
                ++report.sounds;
            } else {
                report.notes.push_back("'" + a.source + "' stays a WAV: " + why);
            }
        }
        report.bytesOut += f.bytes.size();
        files.push_back(std::move(f));
    }
    // Taken before files is moved into the grouping call.
    report.files = files.size();
    const std::vector<Package> packages =
        GroupIntoPackages(std::move(files), options.splits, options.keep);
    // Sizes are summed before writing, so the report has them even when WritePackages fails.
    for (const Package& p : packages) {
        std::size_t bytes = 0;
        for (const PackedFile& f : p.files) bytes += f.bytes.size();
        report.packageBytes.emplace_back(p.name, bytes);
    }
    return WritePackages(packages, options.out, error);
}

}  // namespace qw::webassets
