#pragma once
// The analytics event catalogue: every event the game reports, its name, its parameters and
// the services it goes to, in order. Each report is one call for the class where the event
// happens; C and L are the chapter and level ids of the level concerned.
//
//   report                 calls, in order
//   ReportLevelStart       tracker "start_level-CC-LL"; standard "start_level-CC-LL";
//                          standard level_start {level_name}; progression start CC, LL
//   ReportLevelFail        tracker "fail_level-CC-LL"; standard "fail_level-CC-LL";
//                          standard level_end {level_name, success "false"}; progression fail
//   ReportLevelComplete    the same with "complete_level-CC-LL", success "true", complete
//   ReportFindCorrect      nothing when enName is empty; else tracker "find_correct_C_L_enName";
//                          standard the same name; standard "find_correct" {level_name,
//                          pointName enName}; progression design "find_correct:C:L:enName"
//   ReportHint             standard "hint" {level_name}
//   ReportReviewStar       standard "ReviewStarN"; tracker "ReviewStarN"; progression design
//                          "ReviewStarN"
// CC and LL are the ids with at least two digits (05, 12, 123); level_name is C * 100 + L.
//
// Every report but ReportReviewStar runs inside one catch of any failure: the first call that
// fails ends that report (the later services get nothing), its message goes to the error log
// and play goes on. ReportReviewStar has no catch: a failure leaves it to its caller.
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/world.hpp"

namespace qw::game {

// An id with at least two digits: 5 gives "05", 12 gives "12", 123 gives "123".
std::string TwoDigitId(int id);
// The level's name in reports: the decimal text of chapterId * 100 + levelId.
std::string ReportLevelName(int chapterId, int levelId);

void ReportLevelStart(const World& world, int chapterId, int levelId);
void ReportLevelFail(const World& world, int chapterId, int levelId);
void ReportLevelComplete(const World& world, int chapterId, int levelId);
void ReportFindCorrect(const World& world, int chapterId, int levelId, std::string_view enName);
void ReportHint(const World& world, int chapterId, int levelId);
// stars: the rating chosen on the rate-us screen (1 up to its number of stars).
void ReportReviewStar(const World& world, int stars);

// The catch every report but the rating runs in: runs report; any failure's message goes to
// the error log, and nothing else happens.
void RunCaught(const std::function<void()>& report);

}  // namespace qw::game
