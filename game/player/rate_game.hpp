#pragma once
// RateGame: when the game asks the player for a rating. It counts level wins and shows the
// rate-us screen for the first time on the sixth win, then on every tenth win after that
// first prompt; once the player has submitted a rating it counts and asks no more. It also
// opens the game's page in the app store.
//
// Static members only: the whole state lives in the preference store and every write is saved
// at once, so the counts go on across runs.
//   "RateGameCustomEventNum"  wins counted since the first prompt (or since the start)
//   "IsRateGameFirstShow"     how many times the automatic prompt has been shown (a count)
//   "IsRateGameComplte"       1 once a rating has been submitted
#include <string>

namespace qw {
class World;
}

namespace qw::game {

class RateGame {
  public:
    static constexpr int kFirstPromptWins = 6;
    static constexpr int kPromptEveryWins = 10;
    // The store page's address, whose query ends in "id=" for the package id (setting).
    static constexpr const char* kStorePageSetting = "rate.storePage";
    static constexpr const char* kDefaultStorePage =
        "https://play.google.com/store/apps/details?id=";

    // Counts one win (the level-complete screen, each time it is shown).
    static void EmitAddEvent();
    // Shows the rate-us screen when a prompt is due (the end of the win sequence).
    static void ShowRateUs();

    static bool IsRateGameComplte();
    static void SetIsRateGameComplte(bool value);

    // Opens the store page followed by the device's package id. False when nothing could be
    // opened (no device, or the system refused); the caller goes on all the same.
    static bool OpenUrlReview(World& world);
    // The URL OpenUrlReview opens.
    static std::string ReviewUrl(World& world);

    static int RateGameCustomEventNum();
    static int RateGameShowCount();
};

}  // namespace qw::game
