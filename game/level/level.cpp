/*
 * Runs one level from its content to its outcome. Load fills difPointList with pointers into
 * levelInfo and hands the content to both pictures; from then on a tap either adds a point to
 * findList or lengthens playTime, and OnUpdate turns a full clock into a timeout. A right find
 * passes through MarkFind, the mark on picture B, FlyClue and the tray before completion is
 * announced, and the callbacks along that path hold Handles and check them first. levelInfo must
 * outlive both point lists.
 */
#include "game/level/level.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/assets/resources.hpp"
#include "engine/core/assert.hpp"
#include "engine/core/coro.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/rect_transform_utility.hpp"
#include "engine/ui/text.hpp"
#include "game/content/dif_point.hpp"
#include "game/content/level_content_check.hpp"
#include "game/level/clock_view.hpp"
#include "game/level/collect_clue_ani.hpp"
#include "game/level/found_view.hpp"
#include "game/level/hint_ani.hpp"
#include "game/level/hint_button.hpp"
#include "game/level/level_reports.hpp"
#include "game/level/marks.hpp"
#include "game/level/picture_area.hpp"
#include "game/level/timer_view.hpp"

namespace qw::game {

// Constructor and destructor are defined here because the header only forward-declares the types
// its members refer to; they are complete in this file.
Level::Level() = default;
Level::~Level() = default;

std::string Level::ContentPath(int ch, int lv) {
    return "book/chapter" + std::to_string(ch) + "/level" + std::to_string(lv);
}

// %g drops trailing zeros: 30 gives "-30 SEC" and 2.5 gives "-2.5 SEC".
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

namespace {

void CheckPictureWiring(const PictureArea* area) {
    QW_ASSERT(area, "the level template gives the level no picture A or B");
    QW_ASSERT(area->pictureT && area->imageBg && area->pointRoot && area->items && area->tops,
              "a picture of the level template lacks its picture, hotspot, mark or top layer");
}

}  // namespace

void Level::CheckWiring() const {
    CheckPictureWiring(areaA);
    CheckPictureWiring(areaB);
    QW_ASSERT(timerView && clock && foundView,
              "the level template gives the level no timer view, clock or tray");
    QW_ASSERT(pPointArea && pMarkRight && pMarkError,
              "the level template gives the level no hotspot or mark template");
    QW_ASSERT(pHintAni.home() && pCollectClueAni.home(),
              "the level's hint or clue flight template has no sample in the effects layer");
}

bool Level::Load(int ch, int lv) {
    CheckWiring();
    chapterId = ch;
    levelId = lv;
    areaA->isA = true;
    areaB->isA = false;
    // Both lists point into the old levelInfo, so they are emptied before it is replaced below.
    findList.clear();
    difPointList.clear();
    playable_ = false;
    const std::string path = ContentPath(ch, lv);
    std::string file = path;
    std::string fault;
    if (auto* resources = world().service<Resources>()) {
        if (auto resolved = resources->Resolve(path, {".json"})) file = *resolved;
        levelInfo = resources->LoadTemplate(path, world());
    }
    // file still equals path when nothing was resolved, which also covers a world without a
    // Resources service. The extension is added just for the error line.
    if (file == path) {
        file = path + ".json";
        fault = "there is no such file under the asset folders";
    } else if (!levelInfo) {
        fault = "its content could not be loaded";
    } else {
        const Rect frame = areaA->pictureT->rect();
        fault = CheckLevelContent(*levelInfo, {frame.w, frame.h});
    }
    if (!fault.empty()) {
        Log::Error("level " + std::to_string(ch) + "-" + std::to_string(lv) + " (" + file +
                   ") cannot be played: " + fault);
        levelInfo.reset();
    } else {
        playable_ = true;
        for (const DifPoint* p : levelInfo->GetComponentsInChildren<DifPoint>(true))
            difPointList.push_back(p);
        areaA->Init(*levelInfo, pPointArea);
        areaB->Init(*levelInfo, pPointArea);
    }
    // After a fault difPointList is empty, so the tray is set up for 0 slots and the level shows
    // no content from a rejected file.
    foundView->Init(MaxDifPointNum());
    timerView->Init(playTime, PlayTimeMax);
    if (HintButon* hb = HintButton()) hb->StopTip();
    return playable_;
}

void Level::Play() {
    // The clock restarts only from None; a call in any other state keeps the elapsed time and goes
    // on from there.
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
    // With 100 s elapsed, adding 30 leaves 70; with 20 s elapsed it leaves 0, so the remaining
    // time never exceeds PlayTimeMax through this call.
    playTime = std::max(playTime - addValue, 0.f);
}

void Level::Skip() {
    state = GameState::Stop;
    EventCompleteLevel.Raise();
}

void Level::OnUpdate() {
    QW_ASSERT(timerView && clock, "a level runs without its timer view or clock: was it loaded?");
    if (state == GameState::Playing) {
        playTime += world().time().deltaTime;
        if (playTime >= PlayTimeMax) {
            // Leaving Playing before the coroutine starts makes the timeout fire once. A wrong tap
            // can overshoot the limit: 95 s plus 30 is 125, cut here to 120.8 so that the timer
            // and clock end exactly at the limit.
            state = GameState::Stop;
            playTime = PlayTimeMax;
            StartCoroutine(TimeoutAfterWait());
        }
        timerView->UpdateTime(playTime, PlayTimeMax);
    }
    // The text freezes while the level is paused or stopped; the clock face does not.
    clock->UpdateClock(playTime, PlayTimeMax);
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
    // The point joins findList before IsFindAll is asked, so the last find stops the clock and
    // further taps at once, while its mark and clue flight still play.
    findList.push_back(point);
    if (IsFindAll()) state = GameState::Stop;
    if (HintButon* hb = HintButton()) hb->StopTip();
    if (HintAni* hint = curHintAni.get()) world().Destroy(&hint->gameObject());
    curHintAni.reset();
    MarkFind(pointArea, point);
    EventFind.Raise();
    LogFindCorrect(*this, point->objectName(), point->enName);
}

void Level::MarkFind(PointArea& tapped, const DifPoint* point) {
    PointArea* onA = areaA->GetPointArea(point);
    PointArea* onB = areaB->GetPointArea(point);
    // Both twins are flagged, so a later tap on the same difference in the other picture is
    // ignored by OnClickPointArea.
    if (onA) onA->isFind = true;
    if (onB) onB->isFind = true;
    // Taken now and carried through the callbacks: with 5 points, a fourth clue that lands after
    // the fifth tap still carries false, so only the last find starts the completion wait.
    const bool isPassLevel = IsFindAll();

    auto mark = [this](PictureArea& area, const PointArea& hotspot) {
        MarkRight* m = pMarkRight.Instantiate(*area.items, false);
        m->transform().SetLocalPosition(hotspot.transform().localPosition());
        m->gameObject().SetActive(true);
        return m;
    };
    // The mark on A gets no callback, since the one on B launches the clue; otherwise it would fly
    // twice.
    if (onA) mark(*areaA, *onA)->Play(nullptr);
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
        // The level is checked before point is used, because point lives in the level's content.
        if (level && hotspot) level->FlyClue(*hotspot, point, isPassLevel);
    });
}

void Level::FlyClue(PointArea& tapped, const DifPoint* point, bool isPassLevel) {
    const auto at = std::find(findList.begin(), findList.end(), point);
    // The place in findList is the slot: the third find has index 2. Finds made meanwhile are
    // appended behind it and do not shift it.
    const int clueIndex = static_cast<int>(at - findList.begin());
    const SpritePtr sprite = point->spriteClue;
    const Vec3 from = tapped.transform().position();
    const FoundItemView* slot = foundView->GetClue(clueIndex);
    const Vec3 to = slot ? slot->transform().position() : from;

    const Handle<Level> self(this);
    auto arrived = [self, clueIndex, sprite, isPassLevel] {
        Level* level = self.get();
        if (!level) return;
        level->foundView->AddFoud(clueIndex, sprite);
        if (isPassLevel) level->StartCoroutine(level->CompleteAfterWait());
    };
    pCollectClueAni.InstantiateInPlace(false)->Play(from, to, isPassLevel, arrived);
}

void Level::OnClick(PictureArea& pictureArea, PointerEventData& eventData) {
    if (state == GameState::Stop) return;
    Vec2 local{0, 0};
    // The press position is used, not where the pointer was released. If it cannot be converted,
    // the mark goes to the picture's local origin.
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*pictureArea.pictureT,
                                                                  eventData.pressPosition, local))
        local = {0, 0};
    MarkError* m = pMarkError.Instantiate(*pictureArea.items, false);
    m->transform().SetLocalPosition({local.x, local.y, 0});
    m->gameObject().SetActive(true);
    if (m->textMinus) m->textMinus->text = MinusText(MinusTimeOnWrong);
    // The limit is not tested here but in the next OnUpdate while Playing, so a penalty taken
    // during a pause counts after Resume.
    playTime += MinusTimeOnWrong;
    if (HintButon* hb = HintButton()) hb->PlayTip();
}

// --- zoom and hints ---

void Level::ResetZoom(std::function<void()> onComplete) {
    RectTransform* a = areaA->pictureT;
    RectTransform* b = areaB->pictureT;
    // Picture A's x scale stands for both pictures, which relies on their being zoomed together. A
    // scale of 1.0005 counts as reset, 1.002 does not.
    if (std::fabs(a->transform().localScale().x - 1) < 0.001f) {
        if (onComplete) onComplete();
        return;
    }
    Sequence seq = Tweens::NewSequence(this);
    seq.Append(DOLocalMove(a->transform(), {0, 0, 0}, kResetZoomSeconds))
        .Join(DOScale(a->transform(), 1.f, kResetZoomSeconds))
        .Join(DOLocalMove(b->transform(), {0, 0, 0}, kResetZoomSeconds))
        .Join(DOScale(b->transform(), 1.f, kResetZoomSeconds));
    seq.OnComplete([onComplete = std::move(onComplete)] {
        if (onComplete) onComplete();
    });
}

void Level::Hint(int picPos) {
    LogHint(*this);
    const Handle<Level> self(this);
    // The point is chosen after the zoom reset, so a find made during it is skipped and the
    // hotspot's world position is read at rest.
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
    // The draw gives 0 or 1 and is made even when picPos then overrides it.
    PictureArea* picture = world().random().Range(0, 2) == 0 ? areaA : areaB;
    if (picPos == 2) {
        picture = areaB;
    } else if (picPos == 1) {
        picture = areaA;
    }
    PointArea* hotspot = picture->GetPointArea(*it);
    if (!hotspot) return;
    // One hint at a time: a hint still showing would otherwise stay on its point for good,
    // since a find removes only the current one.
    if (HintAni* old = curHintAni.get()) world().Destroy(&old->gameObject());
    HintAni* hint = pHintAni.InstantiateInPlace(false);
    curHintAni = hint;
    const Handle<HintAni> h(hint);
    const Handle<PointArea> spot(hotspot);
    const Handle<PictureArea> pic(picture);
    hint->Play(hotspot->transform().position(), [h, spot, pic] {
        HintAni* shown = h.get();
        PointArea* s = spot.get();
        PictureArea* p = pic.get();
        GameObject* magnifier = shown ? shown->magnifiler.get() : nullptr;
        if (!magnifier || !s || !p) return;
        magnifier->SetParent(p->tops);
        // Set after the change of parent, so the magnifier ends on the hotspot whatever that
        // change did to its position.
        magnifier->transform().SetPosition(s->transform().position());
    });
}

}  // namespace qw::game
