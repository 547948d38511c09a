/*
 * Lets an automation script steer and inspect the game's ads. One command changes how the scripted
 * ad service behaves or has it deliver a report, another shows a loaded unit, and a dump field
 * writes the state of service, units and banner as JSON. The command handlers return an empty
 * string when they have done what was asked and a message when they refuse; a delivery passes on
 * the service's own answer. They reach the live objects through AdManager::ins, so each checks it
 * before use.
 */
#include "game/ads/ad_automation.hpp"

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "engine/automation/automation_context.hpp"
#include "engine/automation/automation_registry.hpp"
#include "engine/automation/dump_json.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "game/ads/ad_banner_view.hpp"
#include "game/ads/ad_item.hpp"
#include "game/ads/ad_item_interstitial.hpp"
#include "game/ads/ad_manager.hpp"
#include "game/ads/ad_reward.hpp"
#include "sdk/ads/ad_service.hpp"
#include "sdk/ads/scripted/scripted_ad_service.hpp"

namespace qw::game {
namespace {

using Args = std::vector<std::string>;
using Scripted = sdk::ScriptedAdService;

// Needs a live AdManager, which AdsJson has checked. The time now must come from the clock the due
// times use, since reloadIn holds differences: a load due at 12.5 when now is 10 has 2.5 left.
std::string UnitJson(const AdItem& unit, double now) {
    std::string reloads = "[";
    const std::vector<double> due = AdManager::ins->PendingLoads(unit);
    for (std::size_t i = 0; i < due.size(); ++i)
        reloads += (i ? "," : "") + JsonNumber(due[i] - now, 2);
    reloads += "]";
    std::string out = "{\"id\":" + JsonString(unit.adId) +
                      ",\"status\":" + JsonString(AdStatusName(unit.status)) +
                      ",\"retryAttempt\":" + std::to_string(unit.retryAttempt) +
                      ",\"reloadIn\":" + reloads;
    // Only a rewarded unit gets this field, so a reader of the dump must not expect it on an
    // interstitial.
    if (const auto* reward = dynamic_cast<const AdReward*>(&unit))
        out += std::string(",\"earned\":") + (reward->isEarnedReward ? "true" : "false");
    return out + "}";
}

bool ParseCount(const std::string& text, int& out) {
    char* end = nullptr;
    const long value = std::strtol(text.c_str(), &end, 10);
    // Empty text needs its own test, because strtol then stops at the terminator as if all had
    // been read. "3x" fails since the x is left over, and a number too large for long comes back
    // as the largest long, which the upper limit refuses.
    if (text.empty() || *end != '\0' || value < 0 || value > 100000) return false;
    // Written only on success, as in the other parsers here. DriveScripted passes the service's
    // own settings as out, so a mistyped word leaves them unchanged.
    out = static_cast<int>(value);
    return true;
}

bool ParseSwitch(const std::string& text, bool& out) {
    if (text == "on") {
        out = true;
        return true;
    }
    if (text == "off") {
        out = false;
        return true;
    }
    return false;
}

bool ParseFormat(const std::string& text, sdk::AdFormat& out) {
    if (text == "interstitial") {
        out = sdk::AdFormat::Interstitial;
    } else if (text == "rewarded") {
        out = sdk::AdFormat::Rewarded;
    } else if (text == "banner") {
        out = sdk::AdFormat::Banner;
    } else {
        return false;
    }
    return true;
}

bool ParseReport(const std::string& text, sdk::AdReport& out) {
    // The accepted words are those AdReportName gives, so they follow a renaming there. A new
    // report has to be added to this list before a script can deliver it.
    for (sdk::AdReport r :
         {sdk::AdReport::Loaded, sdk::AdReport::FailedToLoad, sdk::AdReport::Opening,
          sdk::AdReport::Closed, sdk::AdReport::FailedToShow, sdk::AdReport::EarnedReward}) {
        if (text == sdk::AdReportName(r)) {
            out = r;
            return true;
        }
    }
    return false;
}

bool ParseEnding(const std::string& text, Scripted::ShowEnding& out) {
    const std::pair<const char*, Scripted::ShowEnding> names[] = {
        {"reward-close", Scripted::ShowEnding::RewardThenClose},
        {"close-reward", Scripted::ShowEnding::CloseThenReward},
        {"close-early", Scripted::ShowEnding::CloseEarly},
        {"fail", Scripted::ShowEnding::FailToShow},
        {"hold", Scripted::ShowEnding::Hold},
    };
    for (const auto& [name, ending] : names) {
        if (text == name) {
            out = ending;
            return true;
        }
    }
    return false;
}

bool ParseOutcome(const std::string& text, Scripted::LoadOutcome& out) {
    if (text == "succeed") {
        out = Scripted::LoadOutcome::Succeed;
    } else if (text == "fail") {
        out = Scripted::LoadOutcome::Fail;
    } else if (text == "hold") {
        out = Scripted::LoadOutcome::Hold;
    } else {
        return false;
    }
    return true;
}

// Written out by hand, apart from the parsers, so a word added to one of them must be added here
// too.
constexpr const char* kUsage =
    "fail-loads N [FORMAT] | succeed-loads N [FORMAT] | loads succeed|fail|hold | "
    "show-ending reward-close|close-reward|close-early|fail|hold | "
    "deliver interstitial|rewarded|banner loaded|load-failed|opening|closed|show-failed|reward "
    "[TIMES] | delay FRAMES | duplicate on|off | thread on|off";

std::string DriveScripted(Scripted& ads, const Args& args) {
    // Read before any count is checked, so args must hold at least this word.
    const std::string& what = args[0];
    // The count leaves out the leading word: needs(2) means three entries in args. A known word
    // with the wrong number of arguments matches no branch and ends at the usage message.
    auto needs = [&](std::size_t count) { return args.size() == count + 1; };
    if ((what == "fail-loads" || what == "succeed-loads") && (needs(1) || needs(2))) {
        int n = 0;
        if (!ParseCount(args[1], n)) return "'" + args[1] + "' is not a count of loads";
        // An omitted format is passed on as an empty optional, not replaced by a default one.
        std::optional<sdk::AdFormat> only;
        if (args.size() == 3) {
            sdk::AdFormat format{};
            if (!ParseFormat(args[2], format)) return "'" + args[2] + "' is not an ad format";
            only = format;
        }
        ads.PlanLoads(
            what == "fail-loads" ? Scripted::LoadOutcome::Fail : Scripted::LoadOutcome::Succeed, n,
            only);
        return {};
    }
    if (what == "loads" && needs(1)) {
        if (!ParseOutcome(args[1], ads.defaultLoad))
            return "loads end 'succeed', 'fail' or 'hold', not '" + args[1] + "'";
        return {};
    }
    if (what == "show-ending" && needs(1)) {
        if (!ParseEnding(args[1], ads.showEnding)) return "'" + args[1] + "' is not a show ending";
        return {};
    }
    if (what == "deliver" && (needs(2) || needs(3))) {
        sdk::AdFormat format{};
        sdk::AdReport report{};
        int times = 1;
        if (!ParseFormat(args[1], format)) return "'" + args[1] + "' is not an ad format";
        if (!ParseReport(args[2], report)) return "'" + args[2] + "' is not an ad report";
        // ParseCount accepts 0, which makes no sense as a number of deliveries and is refused
        // here. Without a fourth word, times stays 1.
        if (args.size() == 4 && (!ParseCount(args[3], times) || times < 1))
            return "'" + args[3] + "' is not a number of times";
        return ads.Deliver(format, report, times);
    }
    if (what == "delay" && needs(1)) {
        if (!ParseCount(args[1], ads.delayFrames)) return "'" + args[1] + "' is not a frame count";
        return {};
    }
    if (what == "duplicate" && needs(1)) {
        if (!ParseSwitch(args[1], ads.duplicate)) return "duplicate takes on or off";
        return {};
    }
    if (what == "thread" && needs(1)) {
        if (!ParseSwitch(args[1], ads.fromWorkerThread)) return "thread takes on or off";
        return {};
    }
    return "ad-sdk: expected " + std::string(kUsage);
}

std::string AdSdk(const Args& args, AutomationContext&) {
    if (!AdManager::ins || !AdManager::ins->adSdk) return "the main scene is not running";
    // The settings a script changes belong to the scripted class, so any other service is turned
    // away here.
    auto* scripted = dynamic_cast<Scripted*>(AdManager::ins->adSdk.get());
    if (!scripted)
        return "the ad service is not the scripted one: run with --set ads.service=scripted";
    return DriveScripted(*scripted, args);
}

// The identity the script's own shows carry: no screen acts on them.
AdToken scriptToken;

std::string ShowAd(const Args& args, AutomationContext&) {
    // The units looked up below are used at once, so they have to exist before that.
    if (!AdManager::ins || AdManager::Units().empty()) return "the main scene is not running";
    AdItem* unit = nullptr;
    if (args[0] == "interstitial") {
        unit = AdManager::GetInterstitial(AdManager::InterstitialId);
    } else if (args[0] == "rewarded") {
        unit = AdManager::GetReward(AdManager::RewardId);
    } else {
        return "show-ad takes interstitial or rewarded, not '" + args[0] + "'";
    }
    // Checked before Show so that the script is told the unit's present status when it cannot be
    // shown.
    if (unit->status != AdStatus::Loaded)
        return "the " + args[0] + " unit is " + AdStatusName(unit->status) + ", not Loaded";
    // scriptToken has static storage, so its address stays valid however long the show lasts.
    unit->Show(&scriptToken);
    return {};
}

}  // namespace

std::string AdsJson() {
    AdManager* manager = AdManager::ins;
    if (!manager) return "null";
    const double now = manager->world().time().time;
    std::string out = "{\"service\":";
    out += manager->adSdk ? manager->adSdk->StateJson() : std::string("null");
    out += std::string(",\"sdkReady\":") + (AdManager::IsAdSdkReady() ? "true" : "false");
    out += ",\"initSeconds\":" + std::to_string(manager->AdSdkInitSeconds());
    // Keys come from the unit's kind, and whatever is not an AdReward is written as interstitial.
    // They stay distinct only while there is one unit of each kind.
    for (const AdItem* unit : AdManager::Units()) {
        const bool rewarded = dynamic_cast<const AdReward*>(unit) != nullptr;
        out += std::string(",\"") + (rewarded ? "rewarded" : "interstitial") +
               "\":" + UnitJson(*unit, now);
    }
    const AdBannerView* banner = nullptr;
    // The search goes root by root and ends at the first banner found. With none, the field is
    // written as null, not left out.
    for (std::size_t i = 0; i < manager->world().rootCount() && !banner; ++i)
        banner = manager->world().root(i)->GetComponentInChildren<AdBannerView>(true);
    out += ",\"banner\":" + (banner ? JsonString(banner->stateName()) : std::string("null"));
    return out + "}";
}

// Needs no running scene: the registered functions look up AdManager::ins when they are called.
void RegisterAdAutomation(AutomationRegistry& registry) {
    registry.Register("ad-sdk", "WHAT [ARG...]", AdSdk);
    registry.Register("show-ad", "interstitial|rewarded", ShowAd);
    registry.AddDumpField("ads", AdsJson);
}

}  // namespace qw::game
