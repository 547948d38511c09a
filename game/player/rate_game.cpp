/*
 * Decides from three integers in the preference store whether the rating screen comes up.
 * EmitAddEvent raises the win count and ShowRateUs reads it back, so a win has to be counted
 * before the prompt is checked; both return at once when the completion flag is set. Nothing is
 * cached in memory, so each query reads the store again.
 */
#include "game/player/rate_game.hpp"

#include "engine/automation/settings.hpp"
#include "engine/core/assert.hpp"
#include "engine/core/world.hpp"
#include "engine/device/device.hpp"
#include "engine/store/prefs.hpp"
#include "game/screens/rate_us/ui_rate_us_panel.hpp"
#include "game/screens/ui_manager.hpp"

namespace qw::game {
namespace {

constexpr const char* kWinCountKey = "RateGameCustomEventNum";
constexpr const char* kShowCountKey = "IsRateGameFirstShow";
constexpr const char* kCompleteKey = "IsRateGameComplte";

void Write(const char* key, int value) {
    PrefStore& store = Prefs();
    store.SetInt(key, value);
    store.Save();
}

void ShowPanel() {
    UIRateUsPanel* panel = UIManager::Get<UIRateUsPanel>();
    QW_ASSERT(panel, "the scene has no rate-us screen (UIRateUsPanel)");
    panel->Show();
}

}  // namespace

int RateGame::RateGameCustomEventNum() {
    return Prefs().GetInt(kWinCountKey, 0);
}

int RateGame::RateGameShowCount() {
    return Prefs().GetInt(kShowCountKey, 0);
}

bool RateGame::IsRateGameComplte() {
    return Prefs().GetInt(kCompleteKey, 0) != 0;
}

void RateGame::SetIsRateGameComplte(bool value) {
    Write(kCompleteKey, value ? 1 : 0);
}

void RateGame::EmitAddEvent() {
    if (IsRateGameComplte()) return;
    Write(kWinCountKey, RateGameCustomEventNum() + 1);
}

void RateGame::ShowRateUs() {
    if (IsRateGameComplte()) return;
    const int shown = RateGameShowCount();
    const int wins = RateGameCustomEventNum();
    if (shown <= 0) {
        // This is a threshold, not an exact match: a count already past 6 still brings up the
        // first prompt.
        if (wins < kFirstPromptWins) return;
        ShowPanel();
        // Both at once: a save cut short must not leave a prompt counted without its reset.
        Prefs().SetIntsAndSave({{kShowCountKey, 1}, {kWinCountKey, 0}});
        return;
    }
    // The count was reset at the first prompt and is not reset again, so repeats fall on 10, 20,
    // 30 and so on.
    if (wins % kPromptEveryWins != 0) return;
    Write(kShowCountKey, shown + 1);
    ShowPanel();
}

std::string RateGame::ReviewUrl(World& world) {
    const Settings* settings = world.service<Settings>();
    std::string url = settings ? settings->Get(kStorePageSetting, kDefaultStorePage)
                               : std::string(kDefaultStorePage);
    // The id is appended with no separator, so a configured address must end exactly where the id
    // belongs. Without a device the URL stays without one.
    if (const Device* device = world.service<Device>()) url += device->PackageId();
    return url;
}

bool RateGame::OpenUrlReview(World& world) {
    Device* device = world.service<Device>();
    if (!device) return false;
    return device->OpenUrl(ReviewUrl(world));
}

}  // namespace qw::game
