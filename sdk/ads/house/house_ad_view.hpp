#pragma once
// The look of the house ads comes from the game, as a native ad's layout does: the game gives
// builders that make the views under the ad layer, and the layer fills them in and runs them.
// Every field below is part of the template; a builder that leaves one empty is mis-wired.
#include <functional>

namespace qw {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace qw

namespace qw::sdk {

// The full-screen ad, for interstitials and rewarded ads alike.
struct HouseAdView {
    GameObject* root = nullptr;  // covers the screen and takes every tap; built hidden
    Image* picture = nullptr;    // the creative's pictures, one after another
    Text* headline = nullptr;
    Text* line = nullptr;       // the story line of the moment
    Text* closeIn = nullptr;    // an interstitial's seconds until its close button, in its place
    Text* countdown = nullptr;  // a rewarded ad's seconds until its reward
    Image* progress = nullptr;  // a horizontal fill of the time watched (rewarded ads)
    GameObject* progressBar = nullptr;  // the bar around progress and the countdown; rewarded
                                        // ads only
    GameObject* footer = nullptr;       // what an interstitial shows in the bar's place
    Button* close = nullptr;
    GameObject* rewardEarned = nullptr;  // shown once a rewarded ad has earned its reward
    // Asked when a rewarded ad is closed before its end.
    GameObject* confirm = nullptr;
    Button* keepWatching = nullptr;
    Button* closeAnyway = nullptr;
};

// The banner strip; the layer places it at the top or bottom edge.
struct HouseBannerView {
    GameObject* root = nullptr;  // built hidden
    Image* picture = nullptr;
    Text* headline = nullptr;
    Text* line = nullptr;
};

struct HouseAdTemplates {
    std::function<HouseAdView(GameObject& parent)> fullScreen;
    std::function<HouseBannerView(GameObject& parent)> banner;
};

}  // namespace qw::sdk
