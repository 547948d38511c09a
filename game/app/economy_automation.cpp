/*
 * Lets a script compare the stored economy with what the player sees: some fields read
 * PlayerLiveData, others the labels of the counter components under UIManager. Each field is a
 * function that returns JSON text and copes with a main scene that is not there yet. The command
 * returns an empty string on success and an error text otherwise.
 */
#include "game/app/economy_automation.hpp"

#include <cstdio>
#include <string>
#include <vector>

#include "engine/automation/automation_context.hpp"
#include "engine/automation/automation_registry.hpp"
#include "engine/automation/dump_json.hpp"
#include "engine/core/game_object.hpp"
#include "engine/store/prefs.hpp"
#include "engine/ui/text.hpp"
#include "game/player/player_live_data.hpp"
#include "game/screens/base_panel.hpp"
#include "game/screens/coins/text_player_coin.hpp"
#include "game/screens/lives/player_live_text_view.hpp"
#include "game/screens/ui_manager.hpp"

namespace qw::game {
namespace {

std::string DateTimeText(const LocalDateTime& t) {
    char buf[32];
    // Zero padding keeps the width fixed: 7:04:09 on 5 March 2031 gives "2031-03-05 07:04:09", 19
    // characters and the terminator.
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", t.year, t.month, t.day, t.hour,
                  t.minute, t.second);
    return buf;
}

// The refill start as stored, "YYYY-MM-DD HH:MM:SS"; null while nothing is stored.
std::string RefillStartJson() {
    PlayerLiveData* lives = PlayerLiveData::ins;
    if (!lives || !Prefs().HasKey("LiveAddStartTime")) return "null";
    return JsonString(DateTimeText(lives->LiveAddStartTime()));
}

// Passing false leaves out views on inactive objects. Without a UIManager the result is empty, so
// the counter fields list nothing rather than fail.
template <class View>
std::vector<View*> ShownViews() {
    std::vector<View*> out;
    if (!UIManager::ins) return out;
    for (View* v : UIManager::ins->gameObject().GetComponentsInChildren<View>(false))
        out.push_back(v);
    return out;
}

// The labels of the coin counters on screen, in scene order.
std::string CoinCountersJson() {
    std::vector<std::string> texts;
    // A counter without a label still takes its place in the list, as an empty string.
    for (TextPlayerCoin* c : ShownViews<TextPlayerCoin>())
        texts.push_back(c->textCoin ? c->textCoin->text : "");
    return JsonStrings(texts);
}

// The lives counters on screen: [{"lives", "time"}], a label the counter lacks as null.
std::string LiveCountersJson() {
    std::string out = "[";
    bool first = true;
    for (PlayerLiveTextView* v : ShownViews<PlayerLiveTextView>()) {
        out += first ? "" : ",";
        first = false;
        out += "{\"lives\":" + (v->textLive ? JsonString(v->textLive->text) : "null") +
               ",\"time\":" + (v->textTime ? JsonString(v->textTime->text) : "null") + "}";
    }
    return out + "]";
}

std::string ShowScreen(const std::vector<std::string>& args, AutomationContext&) {
    if (!UIManager::ins) return "the main scene is not running";
    BasePanel* panel = UIManager::Get<BasePanel>(args[0]);
    if (!panel) return "no screen named '" + args[0] + "'";
    // The panel is shown directly, and the command returns without running a frame.
    panel->Show();
    return {};
}

}  // namespace

void RegisterEconomyAutomation(AutomationRegistry& registry) {
    registry.Register("show-screen", "NAME", ShowScreen);
    registry.AddDumpField("lives", [] {
        return PlayerLiveData::ins ? std::to_string(PlayerLiveData::ins->live) : "null";
    });
    registry.AddDumpField("liveAddStartTime", RefillStartJson);
    // Whole seconds to the next life, as the counters show them.
    registry.AddDumpField("nextLifeIn", [] {
        // The cast drops the fraction, so 59.9 seconds are written as 59.
        PlayerLiveData* lives = PlayerLiveData::ins;
        return lives ? std::to_string(static_cast<long long>(lives->NextAddRemaining())) : "null";
    });
    registry.AddDumpField("coinCounters", CoinCountersJson);
    registry.AddDumpField("liveCounters", LiveCountersJson);
}

}  // namespace qw::game
