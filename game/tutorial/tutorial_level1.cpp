/*
 * Leads the player through the first level with a queue of guides. StartTutorial lays hidden
 * copies on both pictures and listens for finds, and UpdateView shows the entry at the front. Each
 * find removes its entry and, once the zoom is reset, calls UpdateView for the next one. The hint
 * prompt and the stopped clock depend on the number of finds, not on which differences were found,
 * and a click on the hint button ends both.
 */
#include "game/tutorial/tutorial_level1.hpp"

#include <algorithm>

#include "engine/core/game_object.hpp"
#include "engine/ui/button.hpp"
#include "game/content/dif_point.hpp"
#include "game/level/hint_button.hpp"
#include "game/level/level.hpp"
#include "game/level/picture_area.hpp"

namespace qw::game {

namespace {

// Null when the tip is gone or has no button; the callers then skip the binding.
Button* ButtonOf(const Handle<HintButon>& hintButton) {
    HintButon* hb = hintButton.get();
    return hb ? hb->button : nullptr;
}

}  // namespace

void TutorialLevel1::StartTutorial(Level& guided) {
    if (Button* button = ButtonOf(hintButton)) {
        button->onClick.Remove(this, &TutorialLevel1::HintClick);  // never bound twice
        button->onClick.Add(this, &TutorialLevel1::HintClick);
    }
    tutorialViewDic.clear();
    gameObject().SetActive(true);
    // The guides queue in the order of the level's own list, whichever of the two names comes
    // first there.
    for (const DifPoint* point : guided.difPointList) {
        const std::string& name = point->objectName();
        TutorialViewPair pair;
        if (name == kTapPointName) {
            pair = AddTutorial(pTapView, point, guided);
            // The tapping hand shows on picture B only; the copy on A has its hand switched off.
            if (GameObject* a = pair.viewA.get())
                if (auto* view = a->GetComponent<TutorialTapView>()) view->SetHandVisible(false);
        } else if (name == kScalePointName) {
            pair = AddTutorial(pScaleview, point, guided);
            GameObject* a = pair.viewA.get();
            GameObject* b = pair.viewB.get();
            auto* viewA = a ? a->GetComponent<TutorialScaleView>() : nullptr;
            auto* viewB = b ? b->GetComponent<TutorialScaleView>() : nullptr;
            if (viewA) viewA->area = guided.areaA;
            if (viewB) {
                viewB->area = guided.areaB;
                viewB->SetScaleVisible(true);
            }
        }
        // A pair without copies would take a turn at the front of the queue and show nothing.
        if (!pair.viewA && !pair.viewB) continue;
        tutorialViewDic.emplace_back(name, pair);
        // The stored pair refers to the same objects, so this hides its guides as well.
        pair.SetActive(false);
    }
    // Removing before adding keeps a restart on the same level from handling each find twice.
    if (Level* old = level.get()) old->EventFind.Remove(this, &TutorialLevel1::Level_EventFind);
    level = &guided;
    guided.EventFind.Add(this, &TutorialLevel1::Level_EventFind);
    UpdateView();
}

// Puts one copy on each picture at the local position of the difference's hotspot. A picture
// without that hotspot or without a top layer gets none, so a pair may be half filled or empty.
TutorialViewPair TutorialLevel1::AddTutorial(const Template& tutorialView, const DifPoint* difPoint,
                                             Level& guided) {
    TutorialViewPair pair;
    if (!tutorialView) return pair;
    auto copyOn = [&](PictureArea* area) -> GameObject* {
        PointArea* hotspot = area ? area->GetPointArea(difPoint) : nullptr;
        if (!hotspot || !area->tops) return nullptr;
        GameObject* copy = tutorialView.Instantiate(*area->tops, false);
        copy->transform().SetLocalPosition(hotspot->transform().localPosition());
        return copy;
    };
    pair.viewA = copyOn(guided.areaA);
    pair.viewB = copyOn(guided.areaB);
    return pair;
}

void TutorialLevel1::UpdateView() {
    Level* guided = level.get();
    if (!guided) return;
    // The prompt points at the hint only while a difference is left to hint at.
    const bool anyLeft = guided->findList.size() < guided->difPointList.size();
    // Exactly two finds bring the prompt: with five differences it comes at 2 of 5 and not at 3,
    // and with only two it never comes. The clock is stopped only from Playing, so no other state
    // is overwritten.
    if (guided->findList.size() == kHintPromptFinds && anyLeft) {
        SetHintPrompt(true);
        if (guided->state == GameState::Playing) guided->state = GameState::Pause;
    }
    if (!tutorialViewDic.empty()) tutorialViewDic.front().second.SetActive(true);
}

void TutorialLevel1::Level_EventFind() {
    Level* guided = level.get();
    if (!guided) return;
    // Goes through all finds, since the player may find the lamp while the photo's guide is on
    // show; its waiting guide is then dropped unseen. Finds without an entry are skipped.
    for (const DifPoint* found : guided->findList) {
        const std::string& name = found->objectName();
        auto it = std::find_if(tutorialViewDic.begin(), tutorialViewDic.end(),
                               [&](const auto& entry) { return entry.first == name; });
        if (it == tutorialViewDic.end()) continue;
        it->second.SetActive(false);
        tutorialViewDic.erase(it);
    }
    // Won: nothing is left to hint at, so the prompt does not stay behind the win.
    if (guided->findList.size() >= guided->difPointList.size()) SetHintPrompt(false);
    // The next guide and the hint prompt come once the pictures are back at scale 1.
    const Handle<TutorialLevel1> self(this);
    // The zoom may finish after the tutorial has ended or its level is gone. The handles detect
    // destroyed objects, and the comparison rejects a callback from a level no longer guided.
    const Handle<Level> same(guided);
    guided->ResetZoom([self, same] {
        TutorialLevel1* tutorial = self.get();
        if (tutorial && same && tutorial->level == same) tutorial->UpdateView();
    });
}

// A click while the level is not paused leaves its state alone.
void TutorialLevel1::HintClick() {
    SetHintPrompt(false);
    Level* guided = level.get();
    if (guided && guided->state == GameState::Pause) guided->state = GameState::Playing;
}

void TutorialLevel1::EndTutorial() {
    if (Button* button = ButtonOf(hintButton))
        button->onClick.Remove(this, &TutorialLevel1::HintClick);
    gameObject().SetActive(false);
    SetHintPrompt(false);
    if (Level* guided = level.get())
        guided->EventFind.Remove(this, &TutorialLevel1::Level_EventFind);
    // Cleared only after the unsubscribing above, which needs the level.
    level.reset();
    // The guides themselves live in the level's pictures and go with it.
    tutorialViewDic.clear();
}

// Switches the prompt and the button's tip together; either may be absent.
void TutorialLevel1::SetHintPrompt(bool on) {
    if (GameObject* prompt = hint.get()) prompt->SetActive(on);
    if (HintButon* hb = hintButton.get()) {
        if (on) {
            hb->PlayTip();
        } else {
            hb->StopTip();
        }
    }
}

// Turns false by itself when the level is destroyed, even before EndTutorial.
bool TutorialLevel1::IsRunning() const {
    return static_cast<bool>(level);
}

// One active copy of a pair is enough. Only the guide's own flag counts, not whether its picture
// is visible.
std::string TutorialLevel1::ShownGuide() const {
    for (const auto& [name, pair] : tutorialViewDic) {
        const GameObject* a = pair.viewA.get();
        const GameObject* b = pair.viewB.get();
        if ((a && a->activeSelf()) || (b && b->activeSelf())) return name;
    }
    return {};
}

}  // namespace qw::game
