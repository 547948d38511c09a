// One time of day and one weather per chapter: its levels are painted in them, its comics are
// drawn from its levels, and no word of its comics tells of another hour or weather.
#include <gtest/gtest.h>

#include <cctype>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "tests/tools/bookgen/bookgen_test_support.hpp"
#include "tools/bookgen/book/level_builder.hpp"
#include "tools/bookgen/settings/setting.hpp"

namespace bookgen {
namespace {

using testing::RealBook;

// A word of a story that names the hour or the weather, and what the pictures must show
// for it to be true.
struct StoryWord {
    const char* word;
    std::set<TimeOfDay> times;       // empty: any
    std::optional<Weather> weather;  // none: any
};

// These sets stand above the word table because the table copies them while the file's globals are
// initialised, which happens in the order of their definition.
const std::set<TimeOfDay> kDay = {TimeOfDay::Day};
const std::set<TimeOfDay> kDusk = {TimeOfDay::Dusk};
const std::set<TimeOfDay> kNight = {TimeOfDay::Night};
const std::set<TimeOfDay> kEvening = {TimeOfDay::Dusk, TimeOfDay::Night};

// Matching compares whole lower-case words, so an entry must be written in the letters a to z and
// each form needs its own line: "puddles" is caught, "puddle" is not. An empty {} leaves that side
// open, so "rain" fits any hour and "moon" any weather, while "sunny" demands both day and a clear
// sky.
const StoryWord kWords[] = {
    {"night", kNight, {}},
    {"nights", kNight, {}},
    {"midnight", kNight, {}},
    {"moon", kNight, {}},
    {"moonlight", kNight, {}},
    {"moonlit", kNight, {}},
    {"starlight", kNight, {}},
    {"tonight", kEvening, {}},
    {"evening", kEvening, {}},
    {"dusk", kDusk, {}},
    {"sunset", kDusk, {}},
    {"twilight", kDusk, {}},
    {"dawn", kDay, {}},
    {"sunrise", kDay, {}},
    {"morning", kDay, {}},
    {"noon", kDay, {}},
    {"afternoon", kDay, {}},
    {"daylight", kDay, {}},
    {"sunny", kDay, Weather::Clear},
    {"sunshine", kDay, Weather::Clear},
    {"sunlight", kDay, Weather::Clear},
    {"rain", {}, Weather::Rain},
    {"rainy", {}, Weather::Rain},
    {"raining", {}, Weather::Rain},
    {"rained", {}, Weather::Rain},
    {"drizzle", {}, Weather::Rain},
    {"downpour", {}, Weather::Rain},
    {"storm", {}, Weather::Rain},
    {"stormy", {}, Weather::Rain},
    {"puddles", {}, Weather::Rain},
};

// Breaks a text into lower-case runs of ASCII letters; everything else separates, so "rain-free"
// gives "rain" and "free".
std::vector<std::string> Words(const std::string& text) {
    std::vector<std::string> words;
    std::string word;
    // The added space ends the last word; without it a text that closes on a letter would lose
    // that word.
    for (char ch : text + " ") {
        const auto c = static_cast<unsigned char>(ch);
        // The unsigned value keeps isalpha within its valid range, and the test against 0x80 makes
        // each byte of a non-ASCII UTF-8 character, such as a curly quote, a separator.
        if (c < 0x80 && std::isalpha(c)) {
            word += static_cast<char>(std::tolower(c));
        } else if (!word.empty()) {
            words.push_back(word);
            word.clear();
        }
    }
    return words;
}

// Every word of text that the pictures of a chapter in this atmosphere contradict.
std::vector<std::string> Contradictions(const std::string& text, const Atmosphere& atmosphere) {
    std::vector<std::string> out;
    for (const std::string& w : Words(text))
        for (const StoryWord& s : kWords) {
            if (w != s.word) continue;
            const bool timeOk = s.times.empty() || s.times.count(atmosphere.time) > 0;
            const bool weatherOk = !s.weather || *s.weather == atmosphere.weather;
            // One mismatch is enough: on a clear day "rainy" passes on time, having no hours of
            // its own, but fails on weather.
            if (!timeOk || !weatherOk) out.push_back(w);
        }
    return out;
}

std::string Describe(const Atmosphere& a) {
    return std::string(TimeName(a.time)) + ", " + WeatherName(a.weather);
}

TEST(Story, AWordOfAnotherHourOrWeatherIsAContradiction) {
    const Atmosphere sunnyDay{TimeOfDay::Day, Weather::Clear};
    const Atmosphere rainyNight{TimeOfDay::Night, Weather::Rain};
    EXPECT_EQ(Contradictions("A rainy night in Quarrelwick.", sunnyDay),
              (std::vector<std::string>{"rainy", "night"}));
    EXPECT_TRUE(Contradictions("A rainy night in Quarrelwick.", rainyNight).empty());
    // The curly quotes must not stick to the words, and "Tonight" is false by day because it
    // allows only dusk and night.
    EXPECT_EQ(Contradictions("“Tonight, at the Midnight Ball!”", sunnyDay),
              (std::vector<std::string>{"tonight", "midnight"}));
    // "Nightingales", "brainy" and "trains" merely contain listed words, so they must not match;
    // both uses of "rain" do match and agree with the weather.
    EXPECT_TRUE(Contradictions("Nightingales sing; brainy trains rain-free? No: rain.", rainyNight)
                    .empty());
}

TEST(Story, EveryComicOfTheBookTellsOfItsChaptersHourAndWeather) {
    const BookDesc& book = RealBook();
    ASSERT_FALSE(book.chapters.empty());
    for (const ChapterDesc& chapter : book.chapters) {
        // The words are judged against the chapter's atmosphere, which says something about the
        // pictures only if the setting can paint it.
        ASSERT_TRUE(chapter.setting->Paints(chapter.atmosphere)) << chapter.file;
        for (const ComicDesc& comic : chapter.comics) {
            std::vector<std::string> texts = {comic.title};
            for (const ComicPanel& panel : comic.panels) texts.push_back(panel.caption);
            for (const std::string& text : texts)
                for (const std::string& word : Contradictions(text, chapter.atmosphere))
                    ADD_FAILURE() << chapter.file << ", comic of level " << comic.level << ": \""
                                  << word << "\" in \"" << text << "\", but its pictures show "
                                  << Describe(chapter.atmosphere);
        }
    }
}

TEST(Story, EveryChaptersFirstLevelIsPaintedInTheChaptersAtmosphere) {
    testing::FontScope font;
    const BookDesc& book = RealBook();
    for (const ChapterDesc& chapter : book.chapters) {
        std::string why;
        auto level = BuildLevel(chapter, chapter.levels.front(), testing::RealRules(), &why);
        ASSERT_TRUE(level) << chapter.file << ": " << why;
        EXPECT_EQ(level->a.layout.atmosphere, chapter.atmosphere) << chapter.file;
        EXPECT_EQ(level->b.layout.atmosphere, chapter.atmosphere) << chapter.file;
    }
}

// The backdrop of one layout, painted in each atmosphere the setting paints.
std::vector<std::vector<unsigned char>> Backdrops(const Setting& setting) {
    std::vector<std::vector<unsigned char>> out;
    for (TimeOfDay time : setting.Times())
        for (Weather weather : setting.Weathers()) {
            // Restarting from one seed for each atmosphere keeps the random draws from being the
            // reason two pictures differ.
            Rng rng(17);
            const Layout layout = setting.MakeLayout(rng, {time, weather});
            cairo_surface_t* s =
                cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kPictureWidth, kPictureHeight);
            cairo_t* cr = cairo_create(s);
            setting.PaintBack(cr, layout);
            setting.PaintFront(cr, layout);
            cairo_destroy(cr);
            // Cairo must finish pending drawing before the pixels are read directly.
            cairo_surface_flush(s);
            const unsigned char* data = cairo_image_surface_get_data(s);
            // The bytes belong to the surface, so they are copied before it is destroyed.
            out.emplace_back(data, data + cairo_image_surface_get_stride(s) * kPictureHeight);
            cairo_surface_destroy(s);
        }
    return out;
}

TEST(Story, EverySettingShowsEachOfItsAtmospheresDifferently) {
    testing::FontScope font;
    for (std::string_view id : SettingIds()) {
        const Setting& setting = *FindSetting(id);
        // Without times there would be no pictures, and the comparisons below would pass without
        // checking anything.
        ASSERT_FALSE(setting.Times().empty()) << id;
        const auto pictures = Backdrops(setting);
        for (std::size_t i = 0; i < pictures.size(); ++i)
            for (std::size_t j = i + 1; j < pictures.size(); ++j)
                EXPECT_NE(pictures[i], pictures[j])
                    << id << ": atmospheres " << i << " and " << j << " look the same";
    }
}

}  // namespace
}  // namespace bookgen
