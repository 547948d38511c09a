/*
 * Pins the shape of the search time estimate, not its formula: larger arguments mean shorter
 * times, between a floor and a cap of 60 seconds. It also checks the JSON that SearchModelJson
 * writes for levels and their points.
 */
#include "tools/playstats/search_model.hpp"

#include <gtest/gtest.h>

namespace qw::playstats {
namespace {

TEST(SearchModel, SmallerAndFainterChangesTakeLongerUpToAMinute) {
    const double bold = MeanSearchSeconds(12000, 45);
    EXPECT_GT(bold, 3);
    EXPECT_LT(bold, 6);
    EXPECT_GT(MeanSearchSeconds(800, 45), bold);
    // One argument changes at a time here, then both together in the next check.
    EXPECT_GT(MeanSearchSeconds(800, 18), MeanSearchSeconds(800, 45));
    EXPECT_GT(MeanSearchSeconds(300, 15), MeanSearchSeconds(800, 18));
    // The cap is met exactly, even with both arguments at zero.
    EXPECT_EQ(MeanSearchSeconds(0, 0), 60);
    EXPECT_DOUBLE_EQ(MeanSearchSeconds(1e6, 80), MeanSearchSeconds(1e7, 90))
        << "a change can be too big to be any quicker";
}

TEST(SearchModel, TheModelIsJsonByLevelAndPointInContentOrder) {
    const std::string json =
        SearchModelJson({{1, 2, {{"desk lamp", 4210.4, 38.46, 4.63}, {"cat", 900, 20, 11}}}});
    EXPECT_NE(json.find("\"chapter\": 1"), std::string::npos) << json;
    EXPECT_NE(json.find("\"enName\": \"desk lamp\""), std::string::npos);
    EXPECT_NE(json.find("\"meanSeconds\": 4.6"), std::string::npos);
    // Comparing positions in the text shows that the points keep the order they were given in.
    EXPECT_LT(json.find("desk lamp"), json.find("cat"));
}

}  // namespace
}  // namespace qw::playstats
