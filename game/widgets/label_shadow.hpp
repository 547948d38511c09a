#pragma once
// LabelShadow: a label drawn behind another, a few units lower, in the ink colour, that keeps
// the other's text, font and size: white text on coloured art gets its dark edge, also when
// the text changes.
#include "engine/core/component.hpp"

namespace qw {
class Text;
}

namespace qw::game {

class LabelShadow : public Component {
  public:
    Text* source = nullptr;  // the label this one shadows
    Text* shadow = nullptr;  // the label on this object

    void Sync();

  protected:
    void OnShow() override { Sync(); }
    void OnLateUpdate() override { Sync(); }
};

}  // namespace qw::game
