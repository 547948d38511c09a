// The game installs itself only over a book it can read.
#include <gtest/gtest.h>

#include "engine/assets/resources.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "tests/support/temp_folder.hpp"

namespace qw::game {
// The game's entry, as the executable declares it.
int InstallGame(World& world);
}  // namespace qw::game

namespace qw::game::test {
namespace {

// Each case builds its own folder, resources and world inside the loop, so no case can find an
// outline left by the one before it.
TEST(InstallGame, AnOutlineThatCannotBeReadStopsTheGameWithOneErrorNamingTheFile) {
    struct Case {
        const char* name;
        const char* outline;  // null: no file
        const char* error;
    };
    // The malformed text is 14 characters long, so the parser fails at column 15, just past its
    // end. 1e39 is valid JSON and fits a double, but a float ends near 3.4e38, so that case fails
    // at the field and not in the parser.
    const Case cases[] = {
        {"missing", nullptr, "book outline 'book/book.json' not found"},
        {"malformed", R"({"chapters": [)", "book/book.json: not valid JSON at line 1, column 15"},
        {"no chapters", R"({"chapters": []})",
         "book/book.json: chapters: expected a non-empty list"},
        {"hotspot beyond a float", R"({"hotspotSize": [1e39, 1], "chapters": [{"levelCount": 1}]})",
         "book/book.json: hotspotSize: expected [width, height]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        qw::test::TempFolder assets;
        if (c.outline) assets.Write("book/book.json", c.outline);
        Resources resources({assets.path()});
        World world;
        world.SetService<Resources>(&resources);
        LogCapture log;
        EXPECT_LT(InstallGame(world), 0);
        // The count is asserted first because the next line's failure message indexes errors()[0].
        ASSERT_EQ(log.errors().size(), 1u);
        EXPECT_TRUE(log.HasError(c.error)) << log.errors()[0];
    }
}

}  // namespace
}  // namespace qw::game::test
