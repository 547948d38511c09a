#pragma once
// Builds one level from its chapter's description and its seed: furnishes the setting,
// picks the differences, and keeps a change, and in the end the level, only when the level
// checker finds it fair on the rendered pixels.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tools/bookgen/book/acceptance.hpp"
#include "tools/bookgen/book/book_desc.hpp"
#include "tools/bookgen/book/scene.hpp"

namespace bookgen {

struct Difference {
    const PropKind* kind = nullptr;
    ChangeKind change = ChangeKind::Removed;
    std::string text;
    Hotspot hotspot;
    Prop object;  // the object that differs, as picture A shows it (as B shows an added one)
};

struct SurfaceRelease {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
using Picture = std::unique_ptr<cairo_surface_t, SurfaceRelease>;

struct Level {
    Scene a, b;
    std::vector<Difference> differences;  // content order
    Picture pictureA, pictureB;           // the rendered pictures, as checked
};

// How hard a level is, from its place in the chapter.
struct Difficulty {
    int count = 5;          // differences
    double busy = 0.5;      // chance that a slot is furnished
    double size = 1;        // scale of the objects
    int minVisible = 1500;  // clearly changed px^2 each region of a change needs, in every vision
    double subtle = 0;  // 0: mostly removed, added and recoloured; 1: more moves, sizes, mirrors
    int moves = 0;      // moves the level looks for first, before its other changes
    int mirrors = 0;    // mirrors likewise
};

Difficulty DifficultyOf(int levelId, int levelCount, int differencesOverride);

// nullopt with the reason in *why when no attempt gave a fair level. Every difference's hotspot
// lies clear of what the game's controls cover (rules.cover), by the checker's margin.
std::optional<Level> BuildLevel(const ChapterDesc& chapter, const LevelDesc& level,
                                const LevelRules& rules, std::string* why);

}  // namespace bookgen
