#pragma once
// The game's house ads: the chapters ahead of the player, each with its preview, a few of its
// scenes and lines of its story ("assets/ads/house_ads.json"), the next chapter first
// ("Next case: The Harbour"). A player in the last chapter is shown the cases behind them.
#include <map>
#include <string>
#include <vector>

#include "sdk/ads/house/house_ad_creative.hpp"

namespace qw {
class Resources;
}

namespace qw::game {

class BookInfo;

// Story lines by chapter id, from the house ads file; an error line naming the file and the
// problem when it is damaged (the ads then show their pictures and titles alone).
std::map<int, std::vector<std::string>> LoadHouseAdLines(Resources& resources);

// The creatives for a player whose play position is in playChapterId, in the order to show.
std::vector<sdk::HouseAdCreative> HouseAdCreatives(
    BookInfo& book, int playChapterId, const std::map<int, std::vector<std::string>>& lines);

}  // namespace qw::game
