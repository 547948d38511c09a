/*
 * Composes the names and parameters of the game's analytics reports and passes them to the
 * services. The level, find and hint reports run inside RunCaught, which turns an exception into a
 * log line. A report calls its services one after another, so if one throws, those before it
 * already have the event and those after it get nothing.
 */
#include "game/analytics/event_catalogue.hpp"

#include <cstdio>
#include <exception>

#include "engine/core/log.hpp"
#include "game/analytics/analytics_services.hpp"

namespace qw::game {
namespace {

using sdk::ProgressionStatus;
using sdk::StandardEventsService;

// The three level reports differ in their name's prefix, the success value and the status.
void ReportLevelEvent(const World& world, const char* prefix, int chapterId, int levelId,
                      const char* success, ProgressionStatus status) {
    RunCaught([&] {
        const AnalyticsServices s = AnalyticsServicesOf(world);
        const std::string c2 = TwoDigitId(chapterId);
        const std::string l2 = TwoDigitId(levelId);
        // Completing level 7 of chapter 3 gives "complete_level-03-07" here, "307" as the level
        // name, and "03" and "07" for the progression service.
        const std::string name = std::string(prefix) + c2 + "-" + l2;
        const std::string levelName = ReportLevelName(chapterId, levelId);
        s.tracker.TrackEvent(name);
        s.standardEvents.LogEvent(name);
        // Only the start report passes null, which selects the level start event; the other two
        // send level end with "true" or "false".
        if (success) {
            s.standardEvents.LogEvent(
                StandardEventsService::kEventLevelEnd,
                {{std::string(StandardEventsService::kParameterLevelName), levelName},
                 {std::string(StandardEventsService::kParameterSuccess), success}});
        } else {
            s.standardEvents.LogEvent(StandardEventsService::kEventLevelStart,
                                      StandardEventsService::kParameterLevelName, levelName);
        }
        s.progression.AddProgressionEvent(status, c2, l2);
    });
}

}  // namespace

std::string TwoDigitId(int id) {
    // Two digits are a minimum: 7 gives "07", 123 stays "123". The longest int, 11 characters with
    // its sign, fits the buffer.
    char text[16];
    std::snprintf(text, sizeof text, "%02d", id);
    return text;
}

// Chapter 12, level 5 gives "1205". Names stay distinct only while level ids are below 100:
// chapter 1 with level 100 would give "200", like chapter 2 with level 0.
std::string ReportLevelName(int chapterId, int levelId) {
    return std::to_string(chapterId * 100 + levelId);
}

void RunCaught(const std::function<void()>& report) {
    try {
        report();
    } catch (const std::exception& e) {
        Log::Error(e.what());
    } catch (...) {
        Log::Error("an analytics report failed");
    }
}

void ReportLevelStart(const World& world, int chapterId, int levelId) {
    ReportLevelEvent(world, "start_level-", chapterId, levelId, nullptr, ProgressionStatus::Start);
}

void ReportLevelFail(const World& world, int chapterId, int levelId) {
    ReportLevelEvent(world, "fail_level-", chapterId, levelId, "false", ProgressionStatus::Fail);
}

void ReportLevelComplete(const World& world, int chapterId, int levelId) {
    ReportLevelEvent(world, "complete_level-", chapterId, levelId, "true",
                     ProgressionStatus::Complete);
}

// Ids are not padded here: chapter 3, level 7 and "Lamp" give "find_correct_3_7_Lamp", and
// "find_correct:3:7:Lamp" as the design event. An empty name sends nothing.
void ReportFindCorrect(const World& world, int chapterId, int levelId, std::string_view enName) {
    RunCaught([&] {
        if (enName.empty()) return;
        const AnalyticsServices s = AnalyticsServicesOf(world);
        const std::string c = std::to_string(chapterId);
        const std::string l = std::to_string(levelId);
        const std::string point(enName);
        const std::string name = "find_correct_" + c + "_" + l + "_" + point;
        s.tracker.TrackEvent(name);
        s.standardEvents.LogEvent(name);
        s.standardEvents.LogEvent("find_correct",
                                  {{std::string(StandardEventsService::kParameterLevelName),
                                    ReportLevelName(chapterId, levelId)},
                                   {"pointName", point}});
        s.progression.AddDesignEvent("find_correct:" + c + ":" + l + ":" + point);
    });
}

// Only the standard events get the hint, yet the lookup needs all four services to be present.
void ReportHint(const World& world, int chapterId, int levelId) {
    RunCaught([&] {
        AnalyticsServicesOf(world).standardEvents.LogEvent(
            "hint", StandardEventsService::kParameterLevelName,
            ReportLevelName(chapterId, levelId));
    });
}

// Runs without RunCaught, so an exception, such as the one for an absent service, goes on to the
// caller. Five stars are sent as "ReviewStar5".
void ReportReviewStar(const World& world, int stars) {
    const AnalyticsServices s = AnalyticsServicesOf(world);
    const std::string name = "ReviewStar" + std::to_string(stars);
    s.standardEvents.LogEvent(name);
    s.tracker.TrackEvent(name);
    s.progression.AddDesignEvent(name);
}

}  // namespace qw::game
