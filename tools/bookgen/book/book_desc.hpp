#pragma once
// The book as its scene files describe it: chapters with a setting, the objects each
// surface of the setting is furnished from, the levels' seeds, and the comics' stories.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tools/bookgen/book/prop_library.hpp"
#include "tools/bookgen/settings/setting.hpp"

namespace bookgen {

enum class ChangeKind { Removed, Added, Recoloured, Moved, Resized, Mirrored };

// A difference a level must have (chapter 1's first level teaches with two of them).
struct RequiredChange {
    const PropKind* kind = nullptr;
    ChangeKind change = ChangeKind::Removed;
};

struct LevelDesc {
    int id = 0;  // 1-based
    std::uint64_t seed = 0;
    int differences = 0;  // 0: from the level's place in the chapter
    std::vector<RequiredChange> required;
    std::string source;  // the entry's canonical JSON text (for change detection)
};

enum class Shot { Title, Room, Closeup };
enum class Motion { ZoomIn, ZoomOut, PanLeft, PanRight, Still };

struct ComicPanel {
    Shot shot = Shot::Room;
    Motion motion = Motion::ZoomIn;
    std::string caption;
    std::vector<std::string> cast;   // figures standing in the picture
    const PropKind* prop = nullptr;  // the close-up's object
    std::string propColour;          // palette name, empty: the kind's first
    double seconds = 2.5;
};

struct ComicDesc {
    int level = 0;
    std::string title;  // shown on a title panel
    std::vector<ComicPanel> panels;
    std::string source;
};

struct ChapterDesc {
    int id = 0;  // 1-based
    std::string file;
    std::string name;
    const Setting* setting = nullptr;
    Atmosphere atmosphere;  // one time of day and weather for every level and comic
    std::uint64_t seed = 0;
    std::map<std::string, std::vector<const PropKind*>, std::less<>> pools;  // by surface
    std::vector<LevelDesc> levels;
    std::vector<ComicDesc> comics;
    std::string settingSource;  // canonical JSON of what the pictures depend on
};

struct BookDesc {
    // The kinds of object the chapters are furnished with; every PropKind pointer of the
    // book points into it.
    std::shared_ptr<const PropLibrary> library;
    std::string bookName;
    int hotspotSize = 150;
    std::vector<ChapterDesc> chapters;
};

// Reads the object library of folder/props/, folder/book.json and the chapter files it lists.
// Every fault is reported through qw::Log::Error naming the file and the field; nullopt when
// any was found.
std::optional<BookDesc> LoadBook(const std::string& folder);

const char* ChangeName(ChangeKind c);

}  // namespace bookgen
