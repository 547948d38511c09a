#pragma once
// CollectCoinView: a coin reward. Collect credits the reward to the balance at once (stored
// and saved before anything flies), then lets ten coins fly into a counter whose number counts
// up, coin by coin, from the old balance to the new one. The view's own object is shown only
// while a flight runs.
//
// A flight cut short (the view hidden with its screen) keeps the coins, which were credited
// already: the coins in the air go, the end callback is not called, and the counter shows the
// balance when it is shown again. A reward collected while another flight runs ends that
// flight first (its counter jumps to the balance and its end callback runs).
#include <functional>

#include "engine/audio/audio_clip.hpp"
#include "engine/core/component.hpp"

namespace qw::game {

class BlendMoveEffect;
class TextPlayerCoin;

class CollectCoinView : public Component {
  public:
    static constexpr int kCoinCount = 10;

    BlendMoveEffect* fxMove = nullptr;
    TextPlayerCoin* playerCoin = nullptr;
    AudioClipPtr clipCoin;  // each coin's arrival in the counter

    // Credits rewardValue coins and flies them into playerCoin; onEnd (may be empty) when
    // the last coin has arrived.
    void Collect(int rewardValue, std::function<void()> onEnd);
    bool IsFlying() const { return flying_; }

  protected:
    void OnHide() override;

  private:
    void SetCoinText(int coin);
    void OnCoinArrived(int index);
    void OnFlightEnd();

    bool flying_ = false;
    int startValue_ = 0;
    int rewardValue_ = 0;
    std::function<void()> onEnd_;
};

}  // namespace qw::game
