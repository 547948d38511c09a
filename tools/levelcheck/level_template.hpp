#pragma once
// Reads a level content template: the root object, its children "a" and "b" with the sprite
// renderers of pictures A and B, and every DifPoint below the root in depth-first order.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qw::levelcheck {

struct LevelPoint {
    std::string name;    // the point's object name
    std::string enName;  // English name for reports
    std::string text;
    std::string kind;                       // empty when not given
    std::optional<std::string> spriteClue;  // resource path of the clue sprite
    double x = 0, y = 0, z = 0;             // local position in content units (100 px each)
    std::string nodePath;                   // "level1/points/lamp", for messages

    // 'desk lamp' point "台灯" -> point "台灯" (desk lamp)
    std::string Label() const;
};

struct LevelTemplate {
    std::string name;
    std::string spriteA;  // resource paths of pictures A and B
    std::string spriteB;
    std::vector<LevelPoint> points;  // content order
};

struct TemplateProblem {
    std::string message;
    int point = -1;  // index into points when the problem belongs to one point
};

struct ParsedTemplate {
    // Empty when the template is unusable (not JSON, no root, no pictures).
    std::optional<LevelTemplate> level;
    std::vector<TemplateProblem> problems;
};

ParsedTemplate ParseLevelTemplate(std::string_view json);

inline constexpr const char* kPointKinds[] = {"removed", "added",   "recoloured",
                                              "moved",   "resized", "mirrored"};

}  // namespace qw::levelcheck
