/*
 * Reads the object kinds from a folder of JSON files, checks each field and ties each kind to the
 * drawing with its id. Load lists and sorts the files, then ReadFile goes through each one and
 * ReadKind fills in one entry. Faults are reported as they are met while reading goes on where it
 * can, so one run can show many of them. A library is handed out only when every file passed. The
 * map of ids is shared across the files, which makes an id unique in the whole folder.
 */
#include "tools/bookgen/book/prop_library.hpp"

#include <algorithm>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/core/log.hpp"
#include "tools/bookgen/book/content_hash.hpp"
#include "tools/bookgen/book/json_reader.hpp"
#include "tools/bookgen/props/prop_drawings.hpp"

namespace bookgen {
namespace {

using nlohmann::json;
namespace fs = std::filesystem;

constexpr double kMostSize = 1040;  // no kind is wider or taller than a picture

// An empty result stands for both a missing and an empty field; ReadFile relies on this to leave
// out kinds without an id.
std::string ReadName(JsonFileReader& r, const json& e, const char* key, const std::string& where) {
    const json* f = r.Field(e, key, json::value_t::string, where);
    if (!f) return {};
    std::string s = f->get<std::string>();
    if (s.empty()) r.Fail(where + "\"" + key + "\" is empty");
    return s;
}

double ReadSize(JsonFileReader& r, const json& e, const char* key, const std::string& where) {
    const json* f = r.Field(e, key, json::value_t::number_float, where);
    if (!f) return 0;
    const double v = f->get<double>();
    // Written as a negated range so that a NaN would fail too.
    if (!(v > 0 && v <= kMostSize))
        r.Fail(where + "\"" + key + "\" must be above 0 and at most " +
               std::to_string(static_cast<int>(kMostSize)));
    return v;
}

// Keeps the known colours and reports each unknown one, going on to the next. An empty list is a
// fault only when the field is required.
std::vector<std::string> ReadColours(JsonFileReader& r, const json& e, const char* key,
                                     const std::string& where, bool required) {
    std::vector<std::string> names;
    const json* list = r.Field(e, key, json::value_t::array, where, required);
    if (!list) return names;
    if (required && list->empty()) r.Fail(where + "\"" + key + "\" is empty");
    for (const json& c : *list) {
        // The type test must come first, because get<std::string>() throws on a JSON value that is
        // not a string.
        if (!c.is_string() || !FindNamedColor(c.get<std::string>())) {
            r.Fail(where + "\"" + key + "\" lists an unknown colour " + c.dump());
            continue;
        }
        names.push_back(c.get<std::string>());
    }
    return names;
}

// Returns a kind even when fields are faulty, so that the remaining fields are still checked. The
// caller must look at the reader's state before using it.
PropKind ReadKind(JsonFileReader& r, const json& e, const std::string& where) {
    r.OnlyFields(e,
                 {"id", "zh", "en", "part", "width", "height", "anchor", "shadow", "asymmetric",
                  "variants", "primaries", "secondaries"},
                 where);
    PropKind k;
    k.id = ReadName(r, e, "id", where);
    k.zh = ReadName(r, e, "zh", where);
    k.en = ReadName(r, e, "en", where);
    k.part = ReadName(r, e, "part", where);
    k.w = ReadSize(r, e, "width", where);
    k.h = ReadSize(r, e, "height", where);
    if (const json* a = r.Field(e, "anchor", json::value_t::string, where)) {
        const auto anchor = FromName<Anchor>(
            a->get<std::string>(), {{"bottom", Anchor::Bottom}, {"centre", Anchor::Centre}});
        if (!anchor) r.Fail(where + "unknown \"anchor\" " + a->dump() + " (bottom or centre)");
        // The fallback only lets reading continue; the fault is already reported.
        k.anchor = anchor.value_or(Anchor::Bottom);
    }
    if (const json* s = r.Field(e, "shadow", json::value_t::string, where)) {
        const auto shadow = FromName<Shadow>(
            s->get<std::string>(),
            {{"contact", Shadow::Contact}, {"drop", Shadow::Drop}, {"none", Shadow::None}});
        if (!shadow) r.Fail(where + "unknown \"shadow\" " + s->dump() + " (contact, drop or none)");
        k.shadow = shadow.value_or(Shadow::Contact);
    }
    if (const json* a = r.Field(e, "asymmetric", json::value_t::boolean, where))
        k.asymmetric = a->get<bool>();
    // Optional: without it the kind keeps its default number of variants.
    if (const json* v = r.Field(e, "variants", json::value_t::number_integer, where, false)) {
        k.variants = v->get<int>();
        if (k.variants < 1 || k.variants > 16) r.Fail(where + "\"variants\" must be 1 to 16");
    }
    k.primaries = ReadColours(r, e, "primaries", where, true);
    k.secondaries = ReadColours(r, e, "secondaries", where, false);
    if (!k.id.empty()) {
        // Binds the drawing here, so a misspelt id shows up at loading and not when a picture is
        // drawn.
        k.draw = FindPropDrawing(k.id);
        if (!k.draw) r.Fail(where + "no drawing of the library is called \"" + k.id + "\"");
    }
    return k;
}

// Reads one file's kinds into kinds; firstFile says which file each id came from.
bool ReadFile(const std::string& file, std::vector<PropKind>& kinds,
              std::map<std::string, std::string, std::less<>>& firstFile) {
    JsonFileReader r(file);
    auto doc = r.Load();
    if (!doc) return false;
    if (!doc->is_object()) {
        r.Fail("is not a JSON object");
        return false;
    }
    r.OnlyFields(*doc, {"kinds"}, "");
    const json* list = r.Field(*doc, "kinds", json::value_t::array, "");
    if (list && list->empty()) r.Fail("\"kinds\" is empty");
    if (!list) return false;
    for (std::size_t i = 0; i < list->size(); ++i) {
        const json& e = (*list)[i];
        std::string where = "kind " + std::to_string(i + 1);
        // Adds the id to the position when there is one, as in: kind 3 ("lamp"): . The checks on e
        // come first because this runs before e is known to be an object.
        if (e.is_object() && e.contains("id") && e["id"].is_string())
            where += " (\"" + e["id"].get<std::string>() + "\")";
        where += ": ";
        if (!e.is_object()) {
            r.Fail(where + "is not an object");
            continue;
        }
        PropKind k = ReadKind(r, e, where);
        // Without an id a kind can be neither compared with others nor looked up.
        if (k.id.empty()) continue;
        // emplace leaves an existing entry alone, so on a duplicate seen->second still names the
        // file that had the id first, which may be this same file.
        const auto [seen, added] = firstFile.emplace(k.id, file);
        if (!added) {
            r.Fail(where + "the id \"" + k.id + "\" is taken by a kind of " + seen->second);
            continue;
        }
        // Growing the vector can move the kinds, so no pointer to one may be kept until loading is
        // done.
        kinds.push_back(std::move(k));
    }
    return r.ok();
}

}  // namespace

std::optional<PropLibrary> PropLibrary::Load(const std::string& folder) {
    std::vector<std::string> files;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec))
        if (entry.is_regular_file() && entry.path().extension() == ".json")
            files.push_back(entry.path().string());
    // A folder that cannot be opened gives an empty loop, and ec tells that apart from a folder
    // without JSON files.
    if (ec) {
        qw::Log::Error("bookgen: " + folder + ": the object library cannot be read (" +
                       ec.message() + ")");
        return std::nullopt;
    }
    // Directory order is unspecified; sorting keeps the order of kinds and the digest the same
    // from run to run.
    std::sort(files.begin(), files.end());
    if (files.empty()) {
        qw::Log::Error("bookgen: " + folder + ": the object library has no .json files");
        return std::nullopt;
    }
    PropLibrary library;
    std::map<std::string, std::string, std::less<>> firstFile;
    ContentHash digest;
    bool ok = true;
    for (const std::string& file : files) {
        // ReadFile stands on the left of && so that later files are still read and reported after
        // one has failed.
        ok = ReadFile(file, library.kinds_, firstFile) && ok;
        // Adds the bare file name, not the path, so moving the folder does not change the digest.
        digest.Add(fs::path(file).filename().string()).Add(FileDigest(file));
    }
    if (!ok) return std::nullopt;
    library.digest_ = digest.Hex();
    return library;
}

// Linear search; ids are unique after Load, so the first match is the only one.
const PropKind* PropLibrary::Find(std::string_view id) const {
    for (const PropKind& k : kinds_)
        if (k.id == id) return &k;
    return nullptr;
}

}  // namespace bookgen
