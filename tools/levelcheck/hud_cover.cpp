/*
 * Reads the JSON of a cover file into two lists of pixel boxes and rescales them to pictures of
 * another size. ParseHudCover hands ReadCover to ReadJsonObject, which parses the text, runs it on
 * the root object and puts the file's name in front of its error. ReadCover stops at the first
 * fault, so a cover comes back only when both lists were read whole.
 */
#include "tools/levelcheck/hud_cover.hpp"

#include <cmath>

#include "tools/levelcheck/json_object.hpp"

namespace qw::levelcheck {
namespace {

using nlohmann::json;

// The type test must come first, since get throws on a value that is not a number. A number
// written as 3.0 is refused too, because the parser stores it as floating point.
bool WholeNumber(const json& v, long long lo, long long hi) {
    return v.is_number_integer() && v.get<long long>() >= lo && v.get<long long>() <= hi;
}

bool ReadBoxes(const json& root, const char* key, std::vector<PixelBox>& out, std::string& error) {
    if (!root.contains(key) || !root[key].is_array()) {
        error = std::string("\"") + key + "\" must be a list of [x, y, w, h]";
        return false;
    }
    for (std::size_t i = 0; i < root[key].size(); ++i) {
        const json& r = root[key][i];
        if (!r.is_array() || r.size() != 4 || !WholeNumber(r[0], -100000, 100000) ||
            !WholeNumber(r[1], -100000, 100000) || !WholeNumber(r[2], 1, 100000) ||
            !WholeNumber(r[3], 1, 100000)) {
            error = std::string("\"") + key + "\"[" + std::to_string(i) +
                    "] must be [x, y, w, h] in whole pixels, w and h above 0";
            return false;
        }
        // Width and height become the far corner: [10, 20, 30, 40] is stored as {10, 20, 40, 60}.
        const int x = r[0].get<int>(), y = r[1].get<int>();
        out.push_back({x, y, x + r[2].get<int>(), y + r[3].get<int>()});
    }
    return true;
}

std::optional<HudCover> ReadCover(const json& root, std::string& error) {
    HudCover cover;
    // The size may be left out; the cover then keeps the default of HudCover.
    if (root.contains("pictureSize")) {
        const json& s = root["pictureSize"];
        if (!s.is_array() || s.size() != 2 || !WholeNumber(s[0], 1, 100000) ||
            !WholeNumber(s[1], 1, 100000)) {
            error = "\"pictureSize\" must be [width, height] in whole pixels";
            return std::nullopt;
        }
        cover.pictureSize = {s[0].get<int>(), s[1].get<int>()};
    }
    if (!ReadBoxes(root, "A", cover.a, error) || !ReadBoxes(root, "B", cover.b, error))
        return std::nullopt;
    return cover;
}

}  // namespace

HudCover HudCover::ScaledTo(PixelSize picture) const {
    // Besides skipping needless work, this keeps the divisions below from dividing by zero.
    if (picture == pictureSize || pictureSize.width <= 0 || pictureSize.height <= 0) return *this;
    const double sx = static_cast<double>(picture.width) / pictureSize.width;
    const double sy = static_cast<double>(picture.height) / pictureSize.height;
    auto scale = [sx, sy](const PixelBox& box) {
        // Near edges round down and far edges up, so a scaled box never covers less than the exact
        // one. From 1040 to 200 pixels wide, x from 10 to 40 becomes 1.92 to 7.69 and is stored as
        // 1 to 8.
        return PixelBox{
            static_cast<int>(std::floor(box.x0 * sx)), static_cast<int>(std::floor(box.y0 * sy)),
            static_cast<int>(std::ceil(box.x1 * sx)), static_cast<int>(std::ceil(box.y1 * sy))};
    };
    HudCover out;
    out.pictureSize = picture;
    for (const PixelBox& box : a) out.a.push_back(scale(box));
    for (const PixelBox& box : b) out.b.push_back(scale(box));
    return out;
}

std::optional<HudCover> ParseHudCover(std::string_view file, std::string_view text,
                                      std::string& error) {
    return ReadJsonObject<HudCover>(file, text, "cover", error, ReadCover);
}

}  // namespace qw::levelcheck
