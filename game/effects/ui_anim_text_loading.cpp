/*
 * Finds the label at the first frame and cycles its caption through a looping sequence of
 * callbacks and waits; without a label it does nothing.
 */
#include "game/effects/ui_anim_text_loading.hpp"

#include "engine/core/game_object.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/text.hpp"

namespace qw::game {

namespace {

constexpr const char* kTexts[] = {"Loading ", "Loading .", "Loading . .", "Loading . . ."};
constexpr float kStep = 0.5f;

}  // namespace

void TextLoadingAni::OnFirstFrame() {
    text = GetComponent<Text>();
    if (!text) return;
    text->text = kTexts[0];
    seq = Tweens::NewSequence(this);
    for (const char* caption : kTexts) {
        seq.AppendCallback([this, caption] { text->text = caption; });
        // The wait after the last caption keeps it readable before the restart; a cycle lasts 4 x
        // 0.5 = 2 s.
        seq.AppendInterval(kStep);
    }
    seq.SetLoops(kEndless, LoopType::Restart);
}

}  // namespace qw::game
