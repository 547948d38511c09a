/*
 * Turns resource paths into files under the roots, and those files into pictures, sprites, text
 * and object trees. A load that caches looks in its map first, then resolves the path, decodes or
 * parses the file, and stores the result when that worked. Pictures and sprites sit in the maps as
 * weak pointers, so their holders decide how long they live; parsed templates and slice borders
 * stay as long as the Resources object. The maps have no lock, so calls that touch them must not
 * overlap across threads.
 */
#include "engine/assets/resources.hpp"

#include <sys/stat.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "engine/assets/content_template.hpp"
#include "engine/assets/json_file.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/render/image_file.hpp"
#include "engine/render/image_header.hpp"

namespace qw {
namespace {

// Path "ui/a" with endings ".png" and ".jpg" gives "ui/a.png, ui/a.jpg".
std::string JoinEndings(std::string_view path, std::initializer_list<std::string_view> endings) {
    std::string out;
    for (std::string_view e : endings) {
        if (!out.empty()) out += ", ";
        out += std::string(path) + std::string(e);
    }
    return out;
}

std::string JoinRoots(const std::vector<std::string>& roots) {
    if (roots.empty()) return "(no asset roots)";
    std::string out;
    for (const auto& r : roots) out += (out.empty() ? "" : ", ") + r;
    return out;
}

// %g leaves out trailing zeros, so 12 is printed as "12" and 12.5 as "12.5".
std::string Num(float v) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(v));
    return text;
}

std::optional<std::string> ReadFile(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream buf;
    buf << in.rdbuf();
    // An empty file sets the fail bit on buf, not on in, so it gives an empty string; nullopt is
    // kept for files that cannot be opened or fail while being read.
    if (in.bad()) return std::nullopt;
    return buf.str();
}

// Drops the entries whose pictures nobody holds any more.
template <class Map>
void ForgetReleased(Map& cache) {
    // erase returns the entry after the one removed, so the iterator advances only when nothing
    // was erased. The whole map is walked, which is why this runs when something is added and not
    // on every lookup.
    for (auto it = cache.begin(); it != cache.end();) {
        if (it->second.expired()) {
            it = cache.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace

Resources::Resources(std::vector<std::string> roots) : roots_(std::move(roots)) {}

Resources::~Resources() = default;

bool Resources::IsSafePath(std::string_view path) {
    // A zero byte is refused because stat takes a C string: it would stop there and check a
    // shorter name than the path gives.
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos ||
        path.find('\0') != std::string_view::npos)
        return false;
    std::size_t start = 0;
    // The bound is <= so that a trailing slash is caught: for "ui/" the second round starts at 3,
    // the size, finds an empty part and refuses the path. "ui//a" fails in the same way on its
    // middle part.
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
    // Roots are the outer loop, so an earlier root wins whatever the ending: with x.jpg in the
    // first root and x.png in the second, the .jpg is returned.
    for (const auto& root : roots_) {
        for (std::string_view ending : endings) {
            std::string file = root + "/" + std::string(path) + std::string(ending);
            struct stat st {};
            // Only regular files count, so a folder that happens to be called "panel.png" is
            // passed over.
            if (::stat(file.c_str(), &st) == 0 && S_ISREG(st.st_mode)) return file;
        }
    }
    return std::nullopt;
}

std::vector<std::string> Resources::SplitRoots(std::string_view list) {
    std::vector<std::string> out;
    std::size_t start = 0;
    while (start <= list.size()) {
        // "a::b:" gives "a" and "b": the empty parts between the two colons and after the last one
        // are skipped.
        const std::size_t colon = list.find(':', start);
        const std::string_view part = list.substr(
            start, colon == std::string_view::npos ? std::string_view::npos : colon - start);
        if (!part.empty()) out.emplace_back(part);
        if (colon == std::string_view::npos) break;
        start = colon + 1;
    }
    return out;
}

std::optional<std::string> Resources::Find(std::string_view kind, std::string_view path,
                                           std::initializer_list<std::string_view> endings) const {
    // Returning here keeps an unsafe path to a single error line; going on would add a "not found"
    // line to the refusal.
    if (!IsSafePath(path)) {
        Resolve(path, endings);  // logs the refusal
        return std::nullopt;
    }
    auto file = Resolve(path, endings);
    if (!file)
        Log::Error(std::string(kind) + " '" + std::string(path) + "' not found: no " +
                   JoinEndings(path, endings) + " under " + JoinRoots(roots_));
    return file;
}

std::shared_ptr<Texture> Resources::LoadTexture(std::string_view path) {
    const std::string key(path);
    // An entry whose picture has been released fails to lock and falls through to a new decode,
    // which then replaces it.
    if (auto it = textures_.find(key); it != textures_.end())
        if (auto tex = it->second.lock()) return tex;
    auto file = Find("picture", path, {".png", ".jpg", ".jpeg"});
    if (!file) return nullptr;
    std::string error;
    std::shared_ptr<Texture> tex = DecodeImageFile(*file, &error);
    if (!tex) {
        Log::Error("could not decode image '" + *file + "': " + error);
        return nullptr;
    }
    tex->name = key;
    ForgetReleased(textures_);
    textures_[key] = tex;
    return tex;
}

std::shared_ptr<Texture> Resources::CachedTexture(std::string_view path) const {
    const auto it = textures_.find(std::string(path));
    return it == textures_.end() ? nullptr : it->second.lock();
}

// The cache takes only a weak reference, so the caller has to keep holding the texture or the
// entry expires at once. A live picture already under the path wins, so its holders and later
// loaders go on sharing one texture.
bool Resources::AdoptTexture(std::string_view path, const std::shared_ptr<Texture>& texture) {
    if (!texture || CachedTexture(path)) return false;
    const std::string key(path);
    texture->name = key;
    ForgetReleased(textures_);
    textures_[key] = texture;
    return true;
}

SpritePtr Resources::LoadSprite(std::string_view path) {
    const std::string key(path);
    if (auto it = sprites_.find(key); it != sprites_.end())
        if (auto sprite = it->second.lock()) return sprite;
    std::shared_ptr<Texture> tex = LoadTexture(path);
    if (!tex) return nullptr;
    std::shared_ptr<Sprite> sprite = Sprite::FromTexture(std::move(tex), key);
    // "ui/panel" splits into folder "ui" and name "panel". Without a slash, rfind gives npos and
    // npos + 1 wraps to 0, so the name is the whole key and the folder is empty.
    const std::size_t slash = key.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string() : key.substr(0, slash);
    const std::string name = key.substr(slash + 1);
    const SliceFile& slices = SliceBorders(folder);
    if (auto it = slices.borders.find(name); it != slices.borders.end()) {
        const SpriteBorder& b = it->second;
        const float width = sprite->rect.w, height = sprite->rect.h;
        // Opposite borders may meet but not overlap: on a picture 100 wide, left 30 and right 70
        // fit, while 40 and 70 do not. The sprite is still cached and returned when they don't
        // fit, just without a border.
        if (b.left + b.right <= width && b.top + b.bottom <= height) {
            sprite->border = b;
        } else {
            Log::Error(slices.file + ": " + name + ": the borders (left " + Num(b.left) + ", top " +
                       Num(b.top) + ", right " + Num(b.right) + ", bottom " + Num(b.bottom) +
                       ") do not fit its " + Num(width) + " x " + Num(height) +
                       " picture; it is drawn without slices");
        }
    }
    ForgetReleased(sprites_);
    sprites_[key] = sprite;
    return sprite;
}

const Resources::SliceFile& Resources::SliceBorders(const std::string& folder) {
    if (auto it = slices_.find(folder); it != slices_.end()) return it->second;
    // The entry is made before the file is looked for, so a missing or broken file is remembered
    // too and its error is logged once per folder. The reference stays valid when the map grows,
    // because unordered_map does not move its elements.
    SliceFile& slices = slices_[folder];
    const std::string path = folder.empty() ? "slices" : folder + "/slices";
    const auto file = Resolve(path, {".json"});
    if (!file) return slices;  // a folder without slices: no sprite there is sliced
    slices.file = *file;
    const auto text = ReadFile(*file);
    std::string error;
    const std::optional<nlohmann::json> doc =
        text ? ParseJsonFile(*file, *text, error) : std::nullopt;
    if (!text) error = *file + ": it cannot be read";
    if (doc && !doc->is_object()) error = *file + ": expected an object of sprite names";
    if (doc && doc->is_object()) {
        for (const auto& [name, b] : doc->items()) {
            bool good = b.is_array() && b.size() == 4;
            // The loop tests good before it indexes, so a value that is not an array of four is
            // never read by position.
            for (std::size_t i = 0; good && i < 4; ++i)
                good = FitsFloat(b[i]) && b[i].get<double>() >= 0 &&
                       b[i].get<double>() <= kMaxImageSide;
            if (!good) {
                error = *file + ": " + name + ": expected [left, top, right, bottom] of pixels " +
                        "from 0 to " + std::to_string(kMaxImageSide) + ", got " + JsonExcerpt(b);
                break;
            }
            // The file lists left, top, right, bottom, but the struct is filled as left, bottom,
            // right, top, hence the indices 0, 3, 2, 1: [1, 2, 3, 4] becomes {1, 4, 3, 2}.
            slices.borders[name] = SpriteBorder{b[0].get<float>(), b[3].get<float>(),
                                                b[2].get<float>(), b[1].get<float>()};
        }
    }
    // One bad entry discards the borders of the whole folder, including those stored before the
    // loop reached it.
    if (!error.empty()) {
        Log::Error(error + "; its sprites are drawn without slices");
        slices.borders.clear();
    }
    return slices;
}

std::optional<std::string> Resources::LoadText(std::string_view path, std::string_view ending) {
    auto file = Find("file", path, {ending});
    if (!file) return std::nullopt;
    auto text = ReadFile(*file);
    if (!text) Log::Error("could not read '" + *file + "'");
    return text;
}

std::unique_ptr<GameObject> Resources::LoadTemplate(std::string_view path) {
    if (!world_) {
        Log::Error("content template '" + std::string(path) +
                   "' not loaded: the resources have no world to build it in");
        return nullptr;
    }
    return LoadTemplate(path, *world_);
}

// Only a successful parse is stored, so after a failure the next call looks for the file and reads
// it again. The stored template is const and shared by later calls, each of which builds its own
// tree from it.
std::unique_ptr<GameObject> Resources::LoadTemplate(std::string_view path, World& world) {
    const std::string key(path);
    auto it = templates_.find(key);
    if (it == templates_.end()) {
        auto file = Find("content template", path, {".json"});
        if (!file) return nullptr;
        auto text = ReadFile(*file);
        if (!text) {
            Log::Error("could not read '" + *file + "'");
            return nullptr;
        }
        auto parsed = ParseTemplate(*file, *text);
        if (!parsed) return nullptr;
        it = templates_.emplace(key, std::move(parsed)).first;
    }
    return BuildTemplate(*it->second, world, components_, *this);
}

}  // namespace qw
