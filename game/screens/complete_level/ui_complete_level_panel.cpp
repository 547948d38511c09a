/*
 * Runs the level-complete screen from its showing to the start of the next level. OnShow fills the
 * recap and the stars, puts the pieces into their hidden start state and then either shows an
 * interstitial, whose close event starts the win sequence, or starts the sequence directly. The
 * sequence is a coroutine that reveals the pieces with waits between them. The star tween is built
 * paused, ahead of time, and the coroutine releases it when the caption appears. A completed
 * rewarded ad pays out through the coin view.
 */
#include "game/screens/complete_level/ui_complete_level_panel.hpp"

#include <algorithm>

#include "engine/core/assert.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text_preparer.hpp"
#include "game/ads/ad_item_interstitial.hpp"
#include "game/ads/ad_manager.hpp"
#include "game/ads/ad_reward.hpp"
#include "game/app/game_mgr.hpp"
#include "game/effects/audio_manager.hpp"
#include "game/level/level.hpp"
#include "game/level/picture_area.hpp"
#include "game/player/rate_game.hpp"
#include "game/screens/coins/collect_coin_view.hpp"
#include "game/screens/complete_level/level_all_dif_point_view.hpp"
#include "game/screens/rewarded_offer.hpp"
#include "game/widgets/grid_arrange.hpp"

namespace qw::game {

namespace {

// Up to 7 stars stand in one row; more go in two rows, the longer one first.
int StarColumns(int num) {
    // 7 stars give one row of 7, 8 give 4 + 4 and 9 give 5 + 4; 0 still gives one column.
    return num <= 7 ? std::max(num, 1) : (num + 1) / 2;
}

Level* WonLevel() {
    return GameMgr::ins ? GameMgr::ins->curLevel() : nullptr;
}

}  // namespace

void UICompleteLevelPanel::OnCreate() {
    AdReward* reward = AdManager::GetReward(AdManager::RewardId);
    AdItemInterstitial* interstitial = AdManager::GetInterstitial(AdManager::InterstitialId);
    QW_ASSERT(reward && interstitial, "the level-complete screen found no ad units");
    adReward = reward;
    adInsterstitial = interstitial;
    // These events can also concern a showing made for another screen, so both handlers test
    // IsContext(this) before they act.
    reward->EventComplete.Add(this, &UICompleteLevelPanel::Ad_EventComplete);
    interstitial->EventClose.Add(this, &UICompleteLevelPanel::Ad_Interstitial_Close);
}

void UICompleteLevelPanel::OnFirstFrame() {
    QW_ASSERT(buttonAd && buttonNext, "the level-complete screen lacks a button");
    buttonAd->onClick.Add(this, &UICompleteLevelPanel::ButtonAdOnClick);
    buttonNext->onClick.Add(this, &UICompleteLevelPanel::ButtonNextOnClick);
}

void UICompleteLevelPanel::OnShow() {
    QW_ASSERT(topCoin && youWin && allDifPointView && imageYouCollected && colloctCoinView,
              "the level-complete screen lacks a piece of its win sequence");
    sequenceDone_ = false;
    RateGame::EmitAddEvent();
    topCoin->SetActive(false);

    Level* level = WonLevel();
    // Without a level there are no stars and the recap has neither picture nor markers, but the
    // sequence still runs to the next button.
    CreateStar(level ? level->MaxDifPointNum() : 0);
    if (level && level->areaA && level->areaB) {
        // Chapter 1, level 2 always shows B; elsewhere A or B with even chance.
        const bool showB =
            (level->chapterId == 1 && level->levelId == 2) || world().random().Range(0, 2) == 1;
        const PictureArea* area = showB ? level->areaB : level->areaA;
        allDifPointView->UpdateView(area->imageBg ? area->imageBg->sprite : nullptr,
                                    level->DifPointList());
    } else {
        allDifPointView->UpdateView(nullptr, {});
    }
    // Has to follow CreateStar, because the star tween is built from starList.
    initWinAni();
    if (textPreparer) {
        textPreparer->AddAll(*youWin);  // the first to show
        textPreparer->AddAll(gameObject());
    }
    if (!ShowInstersitial()) PlayWin();
}

void UICompleteLevelPanel::OnHide() {
    sequenceDone_ = false;
}

bool UICompleteLevelPanel::ShowInstersitial() {
    // A true result means the ad has taken over and PlayWin is left to Ad_Interstitial_Close;
    // passing this as the context is what lets that handler recognise the showing.
    AdItemInterstitial* unit = adInsterstitial.get();
    if (!unit || unit->status != AdStatus::Loaded) return false;
    unit->Show(this);
    return true;
}

void UICompleteLevelPanel::Ad_Interstitial_Close(AdItem& unit) {
    // A failed show closes too, so the sequence always follows the interstitial.
    if (unit.IsContext(this) && IsShown()) PlayWin();
}

void UICompleteLevelPanel::CreateStar(int num) {
    ClearStar();
    QW_ASSERT(pStarIem, "the level-complete screen has no star template");
    if (GameObject* sample = pStarIem.sample.get()) sample->SetActive(false);
    if (GameObject* row = pStarIem.home())
        if (auto* grid = row->GetComponent<GridArrange>()) grid->columns = StarColumns(num);
    for (int i = 0; i < num; ++i)
        starList.emplace_back(&pStarIem.InstantiateInPlace(true)->gameObject());
}

void UICompleteLevelPanel::ClearStar() {
    // Killed before the stars are destroyed, since its tweens scale their images.
    seqStarAni.Kill();
    for (const Handle<GameObject>& star : starList)
        if (GameObject* obj = star.get()) world().Destroy(obj);
    starList.clear();
}

void UICompleteLevelPanel::initWinAni() {
    seqStarAni = CreateStarAni();
    buttonAd->gameObject().SetActive(false);
    buttonNext->gameObject().SetActive(false);
    // A title tween left from an earlier showing would go on writing the scale that is reset
    // below.
    seqTitle_.Kill();
    youWin->transform().SetLocalScale(Vec3::One());
    youWin->SetActive(false);
    imageYouCollected->gameObject().SetActive(false);
}

Sequence UICompleteLevelPanel::CreateStarAni() {
    Sequence seq = Tweens::NewSequence(this);
    for (std::size_t i = 0; i < starList.size(); ++i) {
        GameObject* star = starList[i].get();
        Image* image = star ? star->GetComponentInChildren<Image>(true) : nullptr;
        if (!image) continue;
        Transform& t = image->transform();
        // Stars stay active in the grid and are unseen only through this zero scale, so their
        // places are settled before they pop.
        t.SetLocalScale({0, 0, 0});
        // With five stars the last one starts at 4 x 0.2 = 0.8 s and settles at 1.6 s.
        seq.Insert(static_cast<float>(i) * kStarStep,
                   DOScale(t, 1.f, kStarPop).SetEase(Ease::OutBack));
    }
    seq.Pause();
    return seq;
}

void UICompleteLevelPanel::PlayWin() {
    // Ends a sequence that is still running, so that two never reveal the same pieces side by
    // side.
    StopAllCoroutines();
    StartCoroutine(_PlayWin());
}

Task UICompleteLevelPanel::_PlayWin() {
    co_await WaitSeconds(kStartWait);

    if (clipWin && AudioManager::ins) AudioManager::ins->PlaySound(clipWin);
    youWin->SetActive(true);
    Transform& title = youWin->transform();
    title.SetLocalScale(Vec3::One() * kTitleStartScale);
    seqTitle_.Kill();
    // From 0.5 up to 1.2 and back to 1, which takes 1 s in all. The coroutine waits only
    // kTitleWait, so the bursts begin while the title is still moving.
    seqTitle_ = Tweens::NewSequence(this);
    seqTitle_.Append(DOScale(title, kTitleOverScale, kTitleStepSeconds))
        .Append(DOScale(title, 1.f, kTitleStepSeconds).SetEase(Ease::OutBack));
    co_await WaitSeconds(kTitleWait);

    co_await allDifPointView->PlayFx();

    imageYouCollected->gameObject().SetActive(true);
    seqStarAni.Play();
    // Counted from the start of the pops, not their end: the offer comes after 0.2 s and the next
    // button after 1.7 s, when the sixth star would still be popping until 1.8 s.
    co_await WaitSeconds(kStarsWait);

    buttonAd->gameObject().SetActive(true);
    co_await WaitSeconds(kNextWait);

    buttonNext->gameObject().SetActive(true);
    sequenceDone_ = true;
    RateGame::ShowRateUs();
}

void UICompleteLevelPanel::ButtonAdOnClick() {
    if (!IsShown()) return;
    if (AdReward* unit = adReward.get()) OfferRewardedAd(*unit, this);
}

void UICompleteLevelPanel::Ad_EventComplete(AdReward& unit) {
    if (!unit.IsContext(this)) return;
    topCoin->SetActive(true);
    // The callback runs later and the counter may be gone by then, so it holds a handle and not
    // the raw pointer.
    const Handle<GameObject> counter = topCoin;
    colloctCoinView->Collect(kAdCoins, [counter] {
        if (GameObject* c = counter.get()) c->SetActive(false);
    });
}

void UICompleteLevelPanel::ButtonNextOnClick() {
    if (!IsShown()) return;  // a second tap in the frame that went on
    // Hidden before the next level starts, so that the test above turns down a further tap.
    Hide();
    if (GameMgr::ins) GameMgr::ins->StartNextLevel();
}

}  // namespace qw::game
