#pragma once
// One difference of a level, inside the level's content template. Its local position, in
// content units, times 100 is the hotspot's position on each picture.
#include <string>

#include "engine/core/component.hpp"
#include "engine/render/texture.hpp"

namespace qw::game {

class DifPoint : public Component {
  public:
    std::string text;      // a description of the difference, for designers
    SpritePtr spriteClue;  // the clue picture of a key clue, or none
    std::string enName;    // the point's name for reports

    bool isKeyClue() const { return spriteClue != nullptr; }
    const std::string& objectName() const { return gameObject().name(); }
};

// A level's closing text; content data only.
class LevelInfo : public Component {
  public:
    std::string conclusion;
};

}  // namespace qw::game
