#pragma once
// The look of the house ads, in the game's art: the templates the house ad layer builds its
// views from (a full-screen ad card, a confirmation before an early close, a banner strip).
#include "sdk/ads/house/house_ad_view.hpp"

namespace qw::game {

sdk::HouseAdTemplates HouseAdTemplates();

}  // namespace qw::game
