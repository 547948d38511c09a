/*
 * Reads a book folder into a BookDesc: the object library first, then book.json, then the chapter
 * files it lists. Problems are reported through JsonFileReader::Fail and reading usually carries
 * on, so one run can show many mistakes; a book with any reported failure is not returned. Within
 * a chapter the order matters, because later sections are checked against earlier ones: the
 * atmosphere and props against the setting, required changes against the props, and comics against
 * the levels.
 */
#include "tools/bookgen/book/book_desc.hpp"

#include <algorithm>
#include <memory>
#include <nlohmann/json.hpp>

#include "tools/bookgen/art/color.hpp"
#include "tools/bookgen/book/json_reader.hpp"

namespace bookgen {
namespace {

using nlohmann::json;

// These words must stay in step with ChangeName, which turns the kinds back into the same text.
std::optional<ChangeKind> ParseChange(const std::string& s) {
    return FromName<ChangeKind>(s, {{"removed", ChangeKind::Removed},
                                    {"added", ChangeKind::Added},
                                    {"recoloured", ChangeKind::Recoloured},
                                    {"moved", ChangeKind::Moved},
                                    {"resized", ChangeKind::Resized},
                                    {"mirrored", ChangeKind::Mirrored}});
}

void ReadLevels(JsonFileReader& r, const json& chapter, const PropLibrary& library,
                ChapterDesc& c) {
    const json* levels = r.Field(chapter, "levels", json::value_t::array, "");
    if (!levels) return;
    if (levels->empty()) r.Fail("\"levels\" is empty");
    for (std::size_t i = 0; i < levels->size(); ++i) {
        const json& e = (*levels)[i];
        const std::string where = "level " + std::to_string(i + 1) + ": ";
        if (!e.is_object()) {
            // Skipping the entry does not renumber the rest, since ids come from the position in
            // the list; the recorded failure rejects the chapter in the end anyway.
            r.Fail(where + "is not an object");
            continue;
        }
        LevelDesc l;
        l.id = static_cast<int>(i) + 1;
        // The dump is compact with sorted keys, so re-indenting the file or reordering a level's
        // keys leaves this text unchanged, while a changed value alters it.
        l.source = e.dump();
        if (const json* s = r.Field(e, "seed", json::value_t::number_integer, where))
            l.seed = s->get<std::uint64_t>();
        if (const json* d =
                r.Field(e, "differences", json::value_t::number_integer, where, false)) {
            l.differences = d->get<int>();
            if (l.differences < 1 || l.differences > 10)
                r.Fail(where + "\"differences\" must be 1 to 10");
        }
        if (const json* req = r.Field(e, "require", json::value_t::array, where, false)) {
            for (const json& q : *req) {
                if (!q.is_object()) {
                    r.Fail(where + "a \"require\" entry is not an object");
                    continue;
                }
                RequiredChange rc;
                if (const json* p = r.Field(q, "prop", json::value_t::string, where)) {
                    rc.kind = library.Find(p->get<std::string>());
                    if (!rc.kind)
                        r.Fail(where + "unknown object \"" + p->get<std::string>() + "\"");
                }
                if (const json* ch = r.Field(q, "change", json::value_t::string, where)) {
                    auto kind = ParseChange(ch->get<std::string>());
                    // An unknown change leaves rc.change at its default for now; the failure keeps
                    // the chapter from being returned with it.
                    if (!kind)
                        r.Fail(where + "unknown change \"" + ch->get<std::string>() + "\"");
                    else
                        rc.change = *kind;
                }
                // An entry without a known object is dropped, because ReadChapter later
                // dereferences kind for each entry kept here.
                if (rc.kind) l.required.push_back(rc);
            }
        }
        c.levels.push_back(std::move(l));
    }
}

// The chapter's time of day and weather, which its setting must be able to paint.
void ReadAtmosphere(JsonFileReader& r, const json& chapter, ChapterDesc& c) {
    std::optional<TimeOfDay> time;
    std::optional<Weather> weather;
    if (const json* t = r.Field(chapter, "time", json::value_t::string, "")) {
        time = FromName<TimeOfDay>(
            t->get<std::string>(),
            {{"day", TimeOfDay::Day}, {"dusk", TimeOfDay::Dusk}, {"night", TimeOfDay::Night}});
        if (!time)
            r.Fail("unknown \"time\" \"" + t->get<std::string>() + "\" (day, dusk or night)");
    }
    if (const json* w = r.Field(chapter, "weather", json::value_t::string, "")) {
        weather = FromName<Weather>(w->get<std::string>(),
                                    {{"clear", Weather::Clear}, {"rain", Weather::Rain}});
        if (!weather)
            r.Fail("unknown \"weather\" \"" + w->get<std::string>() + "\" (clear or rain)");
    }
    // Needs both values, so a bad time or weather is not followed by a second, misleading
    // complaint about the setting. The atmosphere then keeps its default.
    if (!time || !weather) return;
    c.atmosphere = {*time, *weather};
    // Relies on ReadChapter having looked up the setting already; when that failed there is
    // nothing to ask and the check is skipped.
    if (c.setting && !c.setting->Paints(c.atmosphere))
        r.Fail(std::string("the setting \"") + std::string(c.setting->Id()) + "\" cannot paint " +
               TimeName(c.atmosphere.time) + " with weather " + WeatherName(c.atmosphere.weather));
}

std::optional<Shot> ParseShot(const std::string& s) {
    return FromName<Shot>(
        s, {{"title", Shot::Title}, {"room", Shot::Room}, {"closeup", Shot::Closeup}});
}

std::optional<Motion> ParseMotion(const std::string& s) {
    return FromName<Motion>(s, {{"zoom-in", Motion::ZoomIn},
                                {"zoom-out", Motion::ZoomOut},
                                {"pan-left", Motion::PanLeft},
                                {"pan-right", Motion::PanRight},
                                {"still", Motion::Still}});
}

// Runs after ReadLevels, because a comic's level number is checked against the number of levels
// read.
void ReadComics(JsonFileReader& r, const json& chapter, const PropLibrary& library,
                ChapterDesc& c) {
    const json* comics = r.Field(chapter, "comics", json::value_t::array, "", false);
    if (!comics) return;
    for (const json& e : *comics) {
        if (!e.is_object()) {
            r.Fail("a comic is not an object");
            continue;
        }
        ComicDesc comic;
        comic.source = e.dump();
        if (const json* l = r.Field(e, "level", json::value_t::number_integer, "comic: "))
            comic.level = l->get<int>();
        // Built after the level is read so that later messages name the comic by its level.
        const std::string where = "comic of level " + std::to_string(comic.level) + ": ";
        if (comic.level < 1 || comic.level > static_cast<int>(c.levels.size()))
            r.Fail(where + "no such level in the chapter");
        // Looks at the comics already accepted into the chapter, so of two for the same level the
        // second is the one reported.
        for (const ComicDesc& other : c.comics)
            if (other.level == comic.level) r.Fail(where + "the level has two comics");
        if (const json* t = r.Field(e, "title", json::value_t::string, where, false))
            comic.title = t->get<std::string>();
        const json* panels = r.Field(e, "panels", json::value_t::array, where);
        if (panels && panels->empty()) r.Fail(where + "\"panels\" is empty");
        double total = 0;
        if (panels) {
            for (const json& p : *panels) {
                if (!p.is_object()) {
                    r.Fail(where + "a panel is not an object");
                    continue;
                }
                ComicPanel panel;
                if (const json* s = r.Field(p, "shot", json::value_t::string, where)) {
                    auto shot = ParseShot(s->get<std::string>());
                    if (!shot) r.Fail(where + "unknown shot \"" + s->get<std::string>() + "\"");
                    // Falls back to Room after an unknown shot so the rest of the panel can still
                    // be checked. Room is also used as the value that decides about \"prop\"
                    // below.
                    panel.shot = shot.value_or(Shot::Room);
                }
                if (const json* m = r.Field(p, "motion", json::value_t::string, where, false)) {
                    auto motion = ParseMotion(m->get<std::string>());
                    if (!motion) r.Fail(where + "unknown motion \"" + m->get<std::string>() + "\"");
                    panel.motion = motion.value_or(Motion::ZoomIn);
                }
                if (const json* t = r.Field(p, "caption", json::value_t::string, where))
                    panel.caption = t->get<std::string>();
                if (const json* s =
                        r.Field(p, "seconds", json::value_t::number_float, where, false))
                    panel.seconds = s->get<double>();
                // Checked outside the branch above, so the default length is held to the same
                // range as a written one.
                if (panel.seconds < 0.5 || panel.seconds > 6)
                    r.Fail(where + "\"seconds\" must be 0.5 to 6");
                total += panel.seconds;
                if (const json* cast = r.Field(p, "cast", json::value_t::array, where, false))
                    for (const json& who : *cast)
                        if (who.is_string()) panel.cast.push_back(who.get<std::string>());
                // The last argument depends on the shot just read, so \"shot\" has to be handled
                // before \"prop\".
                if (const json* pr = r.Field(p, "prop", json::value_t::string, where,
                                             panel.shot == Shot::Closeup)) {
                    panel.prop = library.Find(pr->get<std::string>());
                    if (!panel.prop)
                        r.Fail(where + "unknown object \"" + pr->get<std::string>() + "\"");
                }
                if (const json* col = r.Field(p, "colour", json::value_t::string, where, false)) {
                    panel.propColour = col->get<std::string>();
                    // The name is stored as text and only tested here, so a misspelt colour is
                    // reported while the book loads and not when the panel is drawn.
                    if (!FindNamedColor(panel.propColour))
                        r.Fail(where + "unknown colour \"" + panel.propColour + "\"");
                }
                comic.panels.push_back(std::move(panel));
            }
        }
        // The 0.01 s margin absorbs rounding in the sum. Four panels of 3 s make 12 and pass;
        // three of 1.9 s make 5.7 and fail. The lower limit applies only when there is a panel
        // list, so a missing one is not also called too short.
        if (total > 12.01 || (panels && total < 6 - 0.01))
            r.Fail(where + "the panels last " + std::to_string(total) +
                   " s; a comic lasts 6 to 12 s");
        c.comics.push_back(std::move(comic));
    }
}

// Gathers the problems of one chapter file in its own reader and decides at the end, so the caller
// gets either a complete chapter or nothing. An unreadable file, or one that is not an object,
// ends it at once because there are no fields to look at.
std::optional<ChapterDesc> ReadChapter(const std::string& folder, const std::string& name, int id,
                                       const PropLibrary& library) {
    JsonFileReader r(folder + "/" + name);
    auto doc = r.Load();
    if (!doc) return std::nullopt;
    if (!doc->is_object()) {
        r.Fail("is not a JSON object");
        return std::nullopt;
    }
    ChapterDesc c;
    c.id = id;
    c.file = r.file();
    if (const json* n = r.Field(*doc, "name", json::value_t::string, ""))
        c.name = n->get<std::string>();
    if (const json* s = r.Field(*doc, "setting", json::value_t::string, "")) {
        c.setting = FindSetting(s->get<std::string>());
        if (!c.setting) r.Fail("unknown setting \"" + s->get<std::string>() + "\"");
    }
    // Must follow the lookup of the setting, which has to be able to paint the time and weather.
    ReadAtmosphere(r, *doc, c);
    if (const json* s = r.Field(*doc, "seed", json::value_t::number_integer, ""))
        c.seed = s->get<std::uint64_t>();
    if (const json* props = r.Field(*doc, "props", json::value_t::object, "")) {
        for (auto it = props->begin(); it != props->end(); ++it) {
            const std::string surface = it.key();
            if (c.setting) {
                // An unknown surface is reported, but its list is still read, so wrong object
                // names in it come to light in the same run.
                const auto surfaces = c.setting->Surfaces();
                if (std::find(surfaces.begin(), surfaces.end(), surface) == surfaces.end())
                    r.Fail("\"props\": the setting has no surface \"" + surface + "\"");
            }
            if (!it->is_array()) {
                r.Fail("\"props\": \"" + surface + "\" is not a list");
                continue;
            }
            // Creates the pool even for an empty list. Objects are appended as listed, so a name
            // given twice stands in the pool twice.
            auto& pool = c.pools[surface];
            for (const json& k : *it) {
                const PropKind* kind = k.is_string() ? library.Find(k.get<std::string>()) : nullptr;
                if (!kind)
                    r.Fail("\"props\": \"" + surface + "\" lists an unknown object " + k.dump());
                else
                    pool.push_back(kind);
            }
        }
        // A normal form of what describes the chapter's scene. The chapter's name, levels and
        // comics are left out, so editing them does not alter this text; neither does the order of
        // keys in the file, as the dump sorts them.
        json canonical = {{"setting", doc->value("setting", "")},
                          {"time", TimeName(c.atmosphere.time)},
                          {"weather", WeatherName(c.atmosphere.weather)},
                          {"seed", doc->value("seed", 0)},
                          {"props", *props}};
        c.settingSource = canonical.dump();
    }
    ReadLevels(r, *doc, library, c);
    // Needs both the pools and the levels. A required object has to be in at least one surface's
    // pool, whichever surface that is; the comparison is by pointer, which works because both
    // sides come from the same library's Find.
    for (const LevelDesc& l : c.levels)
        for (const RequiredChange& rc : l.required) {
            bool placeable = false;
            for (const auto& [surface, pool] : c.pools)
                if (std::find(pool.begin(), pool.end(), rc.kind) != pool.end()) placeable = true;
            if (!placeable)
                r.Fail("level " + std::to_string(l.id) + ": \"" + std::string(rc.kind->id) +
                       "\" is in no surface's list");
        }
    ReadComics(r, *doc, library, c);
    // Asked only now, after the comics, so that problems from the whole chapter have been
    // reported.
    if (!r.ok()) return std::nullopt;
    return c;
}

}  // namespace

std::optional<BookDesc> LoadBook(const std::string& folder) {
    auto library = PropLibrary::Load(folder + "/props");
    if (!library) return std::nullopt;
    JsonFileReader r(folder + "/book.json");
    auto doc = r.Load();
    if (!doc) return std::nullopt;
    if (!doc->is_object()) {
        r.Fail("is not a JSON object");
        return std::nullopt;
    }
    BookDesc book;
    // Moved into shared ownership before any chapter is read, because the chapters keep the
    // pointers that Find returns. The book carries the library along with them.
    book.library = std::make_shared<const PropLibrary>(std::move(*library));
    if (const json* n = r.Field(*doc, "bookName", json::value_t::string, ""))
        book.bookName = n->get<std::string>();
    if (const json* h = r.Field(*doc, "hotspotSize", json::value_t::number_integer, "")) {
        book.hotspotSize = h->get<int>();
        if (book.hotspotSize < 100 || book.hotspotSize > 240)
            r.Fail("\"hotspotSize\" must be 100 to 240");
    }
    const json* chapters = r.Field(*doc, "chapters", json::value_t::array, "");
    if (chapters && chapters->empty()) r.Fail("\"chapters\" is empty");
    // Taken before the chapters are read, so a failure recorded on r in the loop below has to
    // clear ok by hand. Chapter files report to readers of their own and show up here as an empty
    // result.
    bool ok = r.ok();
    if (chapters) {
        for (std::size_t i = 0; i < chapters->size(); ++i) {
            const json& f = (*chapters)[i];
            if (!f.is_string()) {
                r.Fail("\"chapters\" lists something that is not a file name");
                ok = false;
                continue;
            }
            auto c =
                ReadChapter(folder, f.get<std::string>(), static_cast<int>(i) + 1, *book.library);
            if (!c)
                ok = false;
            else
                book.chapters.push_back(std::move(*c));
        }
    }
    if (!ok) return std::nullopt;
    return book;
}

const char* ChangeName(ChangeKind c) {
    switch (c) {
        case ChangeKind::Removed:
            return "removed";
        case ChangeKind::Added:
            return "added";
        case ChangeKind::Recoloured:
            return "recoloured";
        case ChangeKind::Moved:
            return "moved";
        case ChangeKind::Resized:
            return "resized";
        case ChangeKind::Mirrored:
            return "mirrored";
    }
    // Reached only for a value outside the enumeration; it gives such a value a valid word instead
    // of running off the end of the function.
    return "removed";
}

}  // namespace bookgen
