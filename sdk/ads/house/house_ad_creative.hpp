#pragma once
// A house ad: the game advertising itself with its own content (a later chapter's preview
// and a few lines of its story, a comic's frames). The game hands the service its inventory;
// the service picks the creatives in turn, one per load.
#include <functional>
#include <string>
#include <vector>

namespace qw::sdk {

struct HouseAdCreative {
    std::string headline;               // "Next case: The Harbour"
    std::vector<std::string> lines;     // shown one after another while the ad runs
    std::vector<std::string> pictures;  // sprite resource paths, shown one after another
};

// The creatives that fit the player now (asked at every load); empty means no fill.
using HouseAdInventory = std::function<std::vector<HouseAdCreative>()>;

}  // namespace qw::sdk
