// The difference descriptions read as English for single and plural objects.
#include <gtest/gtest.h>

#include "tests/tools/bookgen/bookgen_test_support.hpp"
#include "tools/bookgen/book/change.hpp"

namespace bookgen {
namespace {

// One case of the table at the end: a library object and a change go into Describe, and the
// sentence that comes out must equal the expected text exactly. The surface is the word used where
// the sentence names a place.
struct Sentence {
    const char* kind;
    ChangeKind change;
    const char* surface;
    const char* expected;
};

// GoogleTest finds this by argument-dependent lookup and names a case by its object and change
// instead of dumping its bytes.
void PrintTo(const Sentence& s, std::ostream* os) {
    *os << s.kind << " " << ChangeName(s.change);
}

class Description : public ::testing::TestWithParam<Sentence> {};

TEST_P(Description, ReadsWell) {
    const Sentence& s = GetParam();
    Prop a;
    a.kind = testing::RealLibrary().Find(s.kind);
    ASSERT_NE(a.kind, nullptr);
    a.primaryName = "red";
    a.x = 100;
    a.y = 100;
    Prop b = a;
    // Colour, position and size all differ at once, so the sentence must follow the requested
    // change alone: x going from 100 to 60 reads as "moved to the left", scale 1.3 as "bigger".
    b.primaryName = "cream";
    b.x = 60;
    b.scale = 1.3;
    // An added object has no earlier state and a removed one no later state; the other changes
    // pass both.
    const Prop* before = s.change == ChangeKind::Added ? nullptr : &a;
    const Prop* after = s.change == ChangeKind::Removed ? nullptr : &b;
    EXPECT_EQ(Describe(s.change, before, after, s.surface), s.expected);
}

// The cases cover what the wording must adapt: "is" or "are", "an" before a vowel, and the name of
// the coloured part, such as the cat's fur.
INSTANTIATE_TEST_SUITE_P(
    Changes, Description,
    ::testing::Values(
        Sentence{"photo", ChangeKind::Removed, "wall", "the photo on the wall is missing"},
        Sentence{"glasses", ChangeKind::Removed, "desk", "the glasses on the desk are missing"},
        Sentence{"bookstack", ChangeKind::Removed, "shelf",
                 "the stack of books on the shelf is missing"},
        Sentence{"amphora", ChangeKind::Added, "plinth", "an amphora has appeared on the plinth"},
        Sentence{"milk", ChangeKind::Added, "pavement",
                 "milk bottles have appeared on the pavement"},
        Sentence{"lamp", ChangeKind::Recoloured, "desk", "the lamp shade is cream instead of red"},
        Sentence{"curtain", ChangeKind::Recoloured, "window",
                 "the curtains are cream instead of red"},
        Sentence{"cat", ChangeKind::Recoloured, "floor", "the cat's fur is cream instead of red"},
        Sentence{"pipe", ChangeKind::Moved, "desk", "the pipe has moved to the left"},
        Sentence{"hat", ChangeKind::Resized, "floor", "the hat is bigger"},
        Sentence{"books", ChangeKind::Mirrored, "shelf", "the books face the other way"}));

}  // namespace
}  // namespace bookgen
