#pragma once
// The parts of pictures A and B that the in-level screen's controls cover (the pause button,
// the hint button), as the game's layout publishes them at build time
// (<assets>/layout/hud_cover.json):
//
//   {"pictureSize": [1040, 780], "A": [[x, y, w, h], ...], "B": [[x, y, w, h], ...]}
//
// in picture pixels of a picture of pictureSize, origin its top-left corner, y down.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/levelcheck/pixel_box.hpp"

namespace qw::levelcheck {

// Where the layout's file lies below an asset root.
inline constexpr std::string_view kHudCoverResource = "layout/hud_cover";

struct HudCover {
    PixelSize pictureSize{1040, 780};
    std::vector<PixelBox> a, b;  // on picture A, on picture B

    // The same parts of a picture of another size (a test picture 200 px wide): every box
    // scaled and rounded outwards.
    HudCover ScaledTo(PixelSize picture) const;
};

// nullopt with error set when the text of `file` is not a cover file as above; the error
// begins with the file's name, and names the place and the reason of a JSON fault.
std::optional<HudCover> ParseHudCover(std::string_view file, std::string_view text,
                                      std::string& error);

}  // namespace qw::levelcheck
