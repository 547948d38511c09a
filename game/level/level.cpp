#include "game/level/level.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/assets/resources.hpp"
#include "engine/core/coro.hpp"
#include "engine/core/world.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/rect_transform_utility.hpp"
#include "engine/ui/text.hpp"
#include "game/content/content_components.hpp"
#include "game/content/dif_point.hpp"
#include "game/level/collect_clue_ani.hpp"
#include "game/level/found_view.hpp"
#include "game/level/hint_ani.hpp"
#include "game/level/hint_button.hpp"
#include "game/level/level_reports.hpp"
#include "game/level/marks.hpp"
#include "game/level/picture_area.hpp"
#include "game/level/timer_view.hpp"

namespace qw::game {

Level::Level() = default;
Level::~Level() = default;

std::string Level::ContentPath(int ch, int lv) {
    return "book/chapter" + std::to_string(ch) + "/level" + std::to_string(lv);
}

std::string Level::MinusText(float seconds) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "-%g SEC", static_cast<double>(seconds));
    return buf;
}

bool Level::CanHint() const {
    return !curHintAni && FindDifPointNum() < MaxDifPointNum();
}

HintButon* Level::HintButton() const {
    return hintButton.get();
}

// --- load and state ---

void Level::Load(int ch, int lv) {
    chapterId = ch;
    levelId = lv;
    if (areaA) areaA->isA = true;
    if (areaB) areaB->isA = false;
    findList.clear();
    difPointList.clear();
    if (auto* resources = world().service<Resources>()) {
        if (!resources->components().Has("DifPoint"))
            RegisterContentComponents(resources->components());
        levelInfo = resources->LoadTemplate(ContentPath(ch, lv), world());
    }
    if (levelInfo) {
        for (const DifPoint* p : levelInfo->GetComponentsInChildren<DifPoint>(true))
            difPointList.push_back(p);
        if (areaA) areaA->Init(*levelInfo, pPointArea);
        if (areaB) areaB->Init(*levelInfo, pPointArea);
    }
    if (foundView) foundView->Init(MaxDifPointNum());
    if (timerView) timerView->Init(playTime, PlayTimeMax);
    if (HintButon* hb = HintButton()) hb->StopTip();
}

void Level::Play() {
    if (state == GameState::None) playTime = 0;
    state = GameState::Playing;
}

void Level::Pause() {
    if (state == GameState::Playing) state = GameState::Pause;
}

void Level::Resume() {
    if (state == GameState::Pause) state = GameState::Playing;
}

void Level::AddTime(float addValue) {
    playTime = std::max(playTime - addValue, 0.f);
}

void Level::Skip() {
    state = GameState::Stop;
    EventCompleteLevel.Raise();
}

void Level::OnUpdate() {
    if (state != GameState::Playing) return;
    playTime += world().time().deltaTime;
    if (playTime >= PlayTimeMax) {
        state = GameState::Stop;
        playTime = PlayTimeMax;
        StartCoroutine(TimeoutAfterWait());
    }
    if (timerView) timerView->UpdateTime(playTime, PlayTimeMax);
}

Task Level::TimeoutAfterWait() {
    co_await WaitSeconds(kOutcomeWait);
    EventTimeout.Raise();
}

Task Level::CompleteAfterWait() {
    co_await WaitSeconds(kOutcomeWait);
    EventCompleteLevel.Raise();
}

// --- taps ---

void Level::OnClickPointArea(PointArea& pointArea, PointerEventData&) {
    if (state == GameState::Stop || pointArea.isFind || !pointArea.info) return;
    const DifPoint* point = pointArea.info;
    findList.push_back(point);
    if (IsFindAll()) state = GameState::Stop;
    if (HintButon* hb = HintButton()) hb->StopTip();
    if (HintAni* hint = curHintAni.get()) world().Destroy(&hint->gameObject());
    curHintAni.reset();
    MarkFind(pointArea, point);
    EventFind.Raise();
    LogFind(*this, *point);
}

void Level::MarkFind(PointArea& tapped, const DifPoint* point) {
    PointArea* onA = areaA ? areaA->GetPointArea(point) : nullptr;
    PointArea* onB = areaB ? areaB->GetPointArea(point) : nullptr;
    if (onA) onA->isFind = true;
    if (onB) onB->isFind = true;
    const bool isPassLevel = IsFindAll();

    auto mark = [this](PictureArea& area, const PointArea& hotspot) -> MarkRight* {
        if (!pMarkRight || !area.items) return nullptr;
        MarkRight* m = pMarkRight.Instantiate(*area.items, false);
        if (!m) return nullptr;
        m->transform().SetLocalPosition(hotspot.transform().localPosition());
        m->gameObject().SetActive(true);
        return m;
    };
    if (onA) {
        if (MarkRight* m = mark(*areaA, *onA)) m->Play(nullptr);
    }
    MarkRight* markB = onB ? mark(*areaB, *onB) : nullptr;
    if (!markB) {
        FlyClue(tapped, point, isPassLevel);
        return;
    }
    const Handle<Level> self(this);
    const Handle<PointArea> from(&tapped);
    markB->Play([self, from, point, isPassLevel] {
        Level* level = self.get();
        PointArea* hotspot = from.get();
        if (level && hotspot) level->FlyClue(*hotspot, point, isPassLevel);
    });
}

void Level::FlyClue(PointArea& tapped, const DifPoint* point, bool isPassLevel) {
    const auto at = std::find(findList.begin(), findList.end(), point);
    const int clueIndex = static_cast<int>(at - findList.begin());
    const SpritePtr sprite = point->spriteClue;
    const Vec3 from = tapped.transform().position();
    const FoundItemView* slot = foundView ? foundView->GetClue(clueIndex) : nullptr;
    const Vec3 to = slot ? slot->transform().position() : from;

    const Handle<Level> self(this);
    auto arrived = [self, clueIndex, sprite, isPassLevel] {
        Level* level = self.get();
        if (!level) return;
        if (level->foundView) level->foundView->AddFoud(clueIndex, sprite);
        if (isPassLevel) level->StartCoroutine(level->CompleteAfterWait());
    };
    CollectClueAni* flight = pCollectClueAni.InstantiateInPlace(false);
    if (!flight) {
        arrived();
        return;
    }
    flight->Play(from, to, isPassLevel, arrived);
}

void Level::OnClick(PictureArea& pictureArea, PointerEventData& eventData) {
    if (state == GameState::Stop) return;
    Vec2 local{0, 0};
    if (!pictureArea.pictureT || !RectTransformUtility::ScreenPointToLocalPointInRectangle(
                                     *pictureArea.pictureT, eventData.pressPosition, local))
        local = {0, 0};
    if (pMarkError && pictureArea.items) {
        if (MarkError* m = pMarkError.Instantiate(*pictureArea.items, false)) {
            m->transform().SetLocalPosition({local.x, local.y, 0});
            m->gameObject().SetActive(true);
            if (m->textMinus) m->textMinus->text = MinusText(MinusTimeOnWrong);
        }
    }
    playTime += MinusTimeOnWrong;
    if (HintButon* hb = HintButton()) hb->PlayTip();
}

// --- zoom and hints ---

void Level::ResetZoom(std::function<void()> onComplete) {
    RectTransform* a = areaA ? areaA->pictureT : nullptr;
    RectTransform* b = areaB ? areaB->pictureT : nullptr;
    if (!a || std::fabs(a->transform().localScale().x - 1) < 0.001f) {
        if (onComplete) onComplete();
        return;
    }
    Sequence seq = Tweens::NewSequence(this);
    seq.Append(DOLocalMove(a->transform(), {0, 0, 0}, kResetZoomSeconds))
        .Join(DOScale(a->transform(), 1.f, kResetZoomSeconds));
    if (b) {
        seq.Join(DOLocalMove(b->transform(), {0, 0, 0}, kResetZoomSeconds))
            .Join(DOScale(b->transform(), 1.f, kResetZoomSeconds));
    }
    seq.OnComplete([onComplete = std::move(onComplete)] {
        if (onComplete) onComplete();
    });
}

void Level::Hint(int picPos) {
    LogHint(*this);
    const Handle<Level> self(this);
    ResetZoom([self, picPos] {
        if (Level* level = self.get()) level->ShowHint(picPos);
    });
}

void Level::ShowHint(int picPos) {
    const auto it =
        std::find_if(difPointList.begin(), difPointList.end(), [this](const DifPoint* p) {
            return std::find(findList.begin(), findList.end(), p) == findList.end();
        });
    if (it == difPointList.end()) return;
    PictureArea* picture = world().random().Range(0, 2) == 0 ? areaA : areaB;
    if (picPos == 2) {
        picture = areaB;
    } else if (picPos == 1) {
        picture = areaA;
    }
    PointArea* hotspot = picture ? picture->GetPointArea(*it) : nullptr;
    if (!hotspot) return;
    // One hint at a time: a hint still showing would otherwise stay on its point for good,
    // since a find removes only the current one.
    if (HintAni* old = curHintAni.get()) world().Destroy(&old->gameObject());
    HintAni* hint = pHintAni.InstantiateInPlace(false);
    curHintAni = hint;
    if (!hint) return;
    const Handle<HintAni> h(hint);
    const Handle<PointArea> spot(hotspot);
    const Handle<PictureArea> pic(picture);
    hint->Play(hotspot->transform().position(), [h, spot, pic] {
        HintAni* shown = h.get();
        PointArea* s = spot.get();
        PictureArea* p = pic.get();
        GameObject* magnifier = shown ? shown->magnifiler.get() : nullptr;
        if (!magnifier || !s || !p || !p->tops) return;
        magnifier->SetParent(p->tops);
        magnifier->transform().SetPosition(s->transform().position());
    });
}

}  // namespace qw::game
