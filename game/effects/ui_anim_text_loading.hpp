#pragma once
// A loading caption with running dots on the text label of its own object: "Loading ",
// "Loading .", "Loading . .", "Loading . . .", half a second each, endlessly. The sequence
// starts at the object's first frame and keeps running while the object is hidden.
#include "engine/core/component.hpp"
#include "engine/tween/sequence.hpp"

namespace qw {
class Text;
}

namespace qw::game {

class TextLoadingAni : public Component {
  public:
    Text* text = nullptr;  // the label on its own object, taken at the first frame
    Sequence seq;          // the endless sequence

  protected:
    void OnFirstFrame() override;
};

}  // namespace qw::game
