// The object library's data files: a kind read with its named fields and bound to its
// drawing, and every fault reported with the file, the kind and the field, so that nothing
// loads from a library that has one.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/log.hpp"
#include "tests/tools/bookgen/bookgen_test_support.hpp"
#include "tools/bookgen/book/prop_library.hpp"
#include "tools/bookgen/props/prop_drawings.hpp"

namespace bookgen {
namespace {

using nlohmann::json;
using qw::test::TempFolder;

// Writes small library files into temporary folders, loads them and checks either the kinds that
// come out or the errors that are logged. Lamp and LibraryOf supply one good kind in one good
// file, and most fault tests alter a single thing in that input, so a refusal points at the
// altered part. A refusal is checked in two ways: the result is empty, and one logged error names
// both the file and the fault. For that the log capture has to exist before the load starts. The
// closing tests load a whole book and compare the real library with the list of drawings.
json Lamp() {
    return json::parse(R"({"id": "lamp", "zh": "台灯", "en": "desk lamp", "part": "lamp shade",
        "width": 120, "height": 176, "anchor": "bottom", "shadow": "contact",
        "asymmetric": false, "variants": 2, "primaries": ["green", "cream"],
        "secondaries": ["gold"]})");
}

// The kind becomes the only entry of the list, which is why the expected messages below speak of
// "kind 1".
std::string LibraryOf(const json& kind) {
    return json{{"kinds", json::array({kind})}}.dump();
}

// True when one error names both the file and the fault.
bool Reported(const qw::LogCapture& log, const std::string& file, const std::string& fault) {
    for (const std::string& e : log.errors())
        if (e.find(file) != std::string::npos && e.find(fault) != std::string::npos) return true;
    return false;
}

// Joined for failure messages, so that an error worded differently from the expected one can be
// read in the test output.
std::string Errors(const qw::LogCapture& log) {
    std::string all;
    for (const std::string& e : log.errors()) all += e + "\n";
    return all;
}

TEST(PropLibrary, ReadsAKindByItsNamedFieldsAndBindsItsDrawing) {
    TempFolder dir;
    dir.Write("study.json", LibraryOf(Lamp()));
    qw::LogCapture log;
    const auto library = PropLibrary::Load(dir.path());
    ASSERT_TRUE(library.has_value()) << Errors(log);
    ASSERT_EQ(library->Kinds().size(), 1u);
    const PropKind& k = library->Kinds().front();
    // Find must return the library's own entry and not a copy, so the addresses are compared. An
    // id it does not have gives nullptr.
    EXPECT_EQ(library->Find("lamp"), &k);
    EXPECT_EQ(library->Find("cup"), nullptr);
    EXPECT_EQ(k.zh, "台灯");
    EXPECT_EQ(k.en, "desk lamp");
    EXPECT_EQ(k.part, "lamp shade");
    EXPECT_EQ(k.w, 120);
    EXPECT_EQ(k.h, 176);
    EXPECT_EQ(k.anchor, Anchor::Bottom);
    EXPECT_EQ(k.shadow, Shadow::Contact);
    EXPECT_FALSE(k.asymmetric);
    EXPECT_EQ(k.variants, 2);
    EXPECT_EQ(k.primaries, (std::vector<std::string>{"green", "cream"}));
    EXPECT_EQ(k.secondaries, (std::vector<std::string>{"gold"}));
    // Both sides would also be equal if no drawing were found, so the next line rules out null.
    EXPECT_EQ(k.draw, FindPropDrawing("lamp"));
    EXPECT_NE(k.draw, nullptr);
}

// Removes both optional fields at once: variants falls back to 1 and secondaries to an empty list.
TEST(PropLibrary, OptionalFieldsTakeTheirDefaults) {
    json lamp = Lamp();
    lamp.erase("variants");
    lamp.erase("secondaries");
    TempFolder dir;
    dir.Write("study.json", LibraryOf(lamp));
    const auto library = PropLibrary::Load(dir.path());
    ASSERT_TRUE(library.has_value());
    EXPECT_EQ(library->Kinds().front().variants, 1);
    EXPECT_TRUE(library->Kinds().front().secondaries.empty());
}

// One fault in an otherwise good kind: the field it is set to (or removed, when value is
// null) and what the error must say after the file's name.
struct KindFault {
    // Also becomes the test's name, so it has to be unique and made of letters, digits or
    // underscores.
    const char* name;
    // May be a field the good kind lacks; the misspelt one is added beside the correct one.
    const char* field;
    const char* value;  // JSON text; nullptr: the field is removed
    // Searched for as part of an error, so it may leave out the beginning, such as the kind's
    // number and id.
    const char* message;
};

// Values are JSON text, so a string carries its own quotes: R"("wide")" is a string where "-5" is
// a number. Messages quote the kind's id after its number, except where the id itself is missing
// and only "kind 1" can be given.
const KindFault kKindFaults[] = {
    {"MissingWidth", "width", nullptr, "kind 1 (\"lamp\"): \"width\" is missing"},
    {"MissingHeight", "height", nullptr, "\"height\" is missing"},
    {"MissingId", "id", nullptr, "kind 1: \"id\" is missing"},
    {"MissingChineseName", "zh", nullptr, "\"zh\" is missing"},
    {"MissingAnchor", "anchor", nullptr, "\"anchor\" is missing"},
    {"MissingSymmetry", "asymmetric", nullptr, "\"asymmetric\" is missing"},
    {"MissingPrimaries", "primaries", nullptr, "\"primaries\" is missing"},
    {"WidthNotANumber", "width", R"("wide")", "\"width\" has the wrong type"},
    {"SymmetryNotABool", "asymmetric", R"("yes")", "\"asymmetric\" has the wrong type"},
    {"VariantsNotAWholeNumber", "variants", "1.5", "\"variants\" has the wrong type"},
    {"EmptyEnglishName", "en", R"("")", "\"en\" is empty"},
    {"NegativeHeight", "height", "-5", "\"height\" must be above 0"},
    {"WiderThanAPicture", "width", "5000", "\"width\" must be above 0 and at most 1040"},
    {"NoVariants", "variants", "0", "\"variants\" must be 1 to 16"},
    {"UnknownAnchor", "anchor", R"("top")", "unknown \"anchor\" \"top\""},
    {"UnknownShadow", "shadow", R"("soft")", "unknown \"shadow\" \"soft\""},
    {"UnknownPrimary", "primaries", R"(["green", "chartreuse"])",
     "\"primaries\" lists an unknown colour \"chartreuse\""},
    {"SecondaryNotAName", "secondaries", "[3]", "\"secondaries\" lists an unknown colour 3"},
    {"NoPrimaries", "primaries", "[]", "\"primaries\" is empty"},
    {"MisspeltField", "asymetric", "true", "\"asymetric\" is not a known field"},
    {"KindWithoutADrawing", "id", R"("spaceship")",
     "kind 1 (\"spaceship\"): no drawing of the library is called \"spaceship\""},
};

// Prints the short name in place of the struct's bytes, which would be mere pointers.
void PrintTo(const KindFault& f, std::ostream* os) {
    *os << f.name;
}

class PropKindFault : public ::testing::TestWithParam<KindFault> {};

TEST_P(PropKindFault, IsReportedWithTheFileAndTheFieldAndNothingLoads) {
    const KindFault& f = GetParam();
    json lamp = Lamp();
    // A null value removes the field. Otherwise the parsed value replaces the field or, for an
    // unknown name, adds it.
    if (f.value)
        lamp[f.field] = json::parse(f.value);
    else
        lamp.erase(f.field);
    TempFolder dir;
    // Write returns the path of the new file, the text the error is expected to contain.
    const std::string file = dir.Write("study.json", LibraryOf(lamp));
    qw::LogCapture log;
    EXPECT_FALSE(PropLibrary::Load(dir.path()).has_value());
    EXPECT_TRUE(Reported(log, file, f.message)) << Errors(log);
}

INSTANTIATE_TEST_SUITE_P(Kinds, PropKindFault, ::testing::ValuesIn(kKindFaults),
                         [](const ::testing::TestParamInfo<KindFault>& param) {
                             // Names each test after its fault, so one row of the table can be run
                             // or found by name.
                             return std::string(param.param.name);
                         });

// Faults of a whole file.
struct FileFault {
    const char* name;
    // The entire content of the file, since these faults lie outside any single kind.
    const char* text;
    const char* message;
};

// Runs from text that does not parse, through a wrong or incomplete outer object, to an entry of
// the list that is no object.
const FileFault kFileFaults[] = {
    {"BrokenJson", R"({"kinds": [)", "is not valid JSON"},
    {"NotAnObject", "[]", "is not a JSON object"},
    {"NoKinds", R"({"objects": []})", "\"kinds\" is missing"},
    {"EmptyKinds", R"({"kinds": []})", "\"kinds\" is empty"},
    {"KindNotAnObject", R"({"kinds": ["lamp"]})", "kind 1: is not an object"},
};

void PrintTo(const FileFault& f, std::ostream* os) {
    *os << f.name;
}

class PropFileFault : public ::testing::TestWithParam<FileFault> {};

TEST_P(PropFileFault, IsReportedWithTheFileAndNothingLoads) {
    TempFolder dir;
    // A good file lies beside the faulty one: the whole library must still be refused, and the
    // error must name b.json.
    dir.Write("a.json", LibraryOf(Lamp()));
    const std::string file = dir.Write("b.json", GetParam().text);
    qw::LogCapture log;
    EXPECT_FALSE(PropLibrary::Load(dir.path()).has_value());
    EXPECT_TRUE(Reported(log, file, GetParam().message)) << Errors(log);
}

INSTANTIATE_TEST_SUITE_P(Files, PropFileFault, ::testing::ValuesIn(kFileFaults),
                         [](const ::testing::TestParamInfo<FileFault>& param) {
                             return std::string(param.param.name);
                         });

TEST(PropLibrary, AnIdTakenInAnotherFileIsReportedWithBothFiles) {
    TempFolder dir;
    const std::string first = dir.Write("a.json", LibraryOf(Lamp()));
    // Same content, so the id "lamp" occurs twice. The error is expected against b.json with
    // a.json as the earlier owner, so the test relies on a.json being read first.
    const std::string second = dir.Write("b.json", LibraryOf(Lamp()));
    qw::LogCapture log;
    EXPECT_FALSE(PropLibrary::Load(dir.path()).has_value());
    EXPECT_TRUE(Reported(log, second, "the id \"lamp\" is taken by a kind of " + first))
        << Errors(log);
}

TEST(PropLibrary, AFolderWithoutLibraryFilesIsReported) {
    TempFolder dir;
    // Only .json files count as library files, so a folder with just this one is treated as having
    // none.
    dir.Write("notes.txt", "not a library");
    qw::LogCapture log;
    EXPECT_FALSE(PropLibrary::Load(dir.path()).has_value());
    EXPECT_TRUE(Reported(log, dir.path(), "the object library has no .json files")) << Errors(log);
    // This folder was never created. It must give a different message from a folder that can be
    // read but holds no library.
    EXPECT_FALSE(PropLibrary::Load(dir.File("gone")).has_value());
    EXPECT_TRUE(Reported(log, dir.File("gone"), "the object library cannot be read"))
        << Errors(log);
}

TEST(PropLibrary, ABookWhoseLibraryHasAFaultDoesNotLoad) {
    TempFolder dir;
    json lamp = Lamp();
    lamp.erase("shadow");
    // The library sits in props/ below the book's folder, and loading the book reads it from
    // there. The expected error therefore carries this file's path, not that of book.json.
    const std::string file = dir.Write("props/study.json", LibraryOf(lamp));
    dir.Write("book.json", R"({"bookName": "B", "hotspotSize": 150, "chapters": ["c.json"]})");
    dir.Write("c.json", R"({"name": "S", "setting": "study", "seed": 1,
                           "props": {"desk": ["lamp"]}, "levels": [{"seed": 1}]})");
    qw::LogCapture log;
    // A fault in the library makes the book as a whole fail to load, with the library's own error
    // in the log.
    EXPECT_FALSE(LoadBook(dir.path()).has_value());
    EXPECT_TRUE(Reported(log, file, "\"shadow\" is missing")) << Errors(log);
}

TEST(PropLibrary, TheRealLibraryHasAKindForEveryDrawing) {
    const PropLibrary& library = testing::RealLibrary();
    // Goes from drawings to kinds; the opposite direction, a kind without a drawing, is refused at
    // load time.
    for (const PropDrawing& d : AllPropDrawings())
        EXPECT_NE(library.Find(d.id), nullptr) << "nothing of the library is drawn by " << d.id;
    // Every drawing has been found by its id, so equal counts mean the library has no further
    // kinds and the two lists match one to one.
    EXPECT_EQ(library.Kinds().size(), AllPropDrawings().size());
}

}  // namespace
}  // namespace bookgen
