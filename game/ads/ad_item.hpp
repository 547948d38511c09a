#pragma once
// AdItem: one full-screen ad unit (the rewarded one or the interstitial one) with its own load
// and show state. It loads again 1 s after every show, retries a failed load after 2, 4, 8,
// 16, 32 and then 64 s, and tells the screens when an ad it showed has ended. The concrete
// units only translate between it and the ad service.
//
//   Trigger        In state           New state  Effects, in order
//   Init           None               Inited     OnInit; then the Load below if one was asked
//   Load           None               None       initedLoadAd := true
//   Load           Inited, Closed     Loading    OnLoad (a fresh request)
//   EmitLoaded     Loading            Loaded     retryAttempt := 0
//   EmitLoadError  Loading            Closed     ++retryAttempt; reload after 2^min(6, n) s
//   Show(t)        Loaded             Show       context := t; the manager's show event; OnShow
//   EmitShowError  Show               Closed     OnClose; EventClose; the manager's close event;
//   EmitClose      Show               Closed       reload after 1.0 s
// Every other trigger in every other state does nothing at all, so late, doubled or
// out-of-order reports of the ad service change nothing.
//
// The context is the identity token of whoever asked for the last show: each offering screen
// passes its own and acts on EventClose only when IsContext(its token) holds. It is compared by
// address and kept until the next successful Show.
#include <cstdint>
#include <string>

#include "engine/core/event.hpp"
#include "engine/core/object.hpp"
#include "game/ads/ad_status.hpp"

namespace qw::game {

// A token a screen passes as the context of its offer: its address is its identity.
struct AdToken {
    char unused = 0;
};

class AdItem : public Object {
  public:
    static constexpr float kReloadAfterClose = 1.0f;
    static constexpr int kMaxBackOffPower = 6;  // the retry wait stops growing at 64 s

    ~AdItem() override = default;

    // Raised when a shown ad has ended (closed, or failed to show); the status is Closed.
    Event<AdItem&> EventClose;
    std::string adId;  // the ad service's unit id, also the unit's key in the manager
    AdStatus status = AdStatus::None;
    const void* context = nullptr;
    std::int32_t retryAttempt = 0;  // failed loads in a row since the last one that worked
    bool initedLoadAd = false;      // a load was asked for before the ad service was ready

    // The wait after the n-th failed load in a row: 2, 4, 8, 16, 32, 64, 64, ... s.
    static float RetryDelay(std::int32_t attempt);

    void Init();
    void Load();
    void Show(const void* showContext);
    bool IsContext(const void* obj) const { return obj == context; }

    // The four reports of the ad service.
    void EmitLoaded();
    void EmitLoadError();
    void EmitShowError();
    void EmitClose();

  protected:
    AdItem() = default;

    virtual void OnInit() {}
    virtual void OnLoad() = 0;
    virtual void OnShow(const void* showContext) = 0;
    virtual void OnClose() {}

  private:
    void ExecShowAd();
    void ExecCloseAd(float delay);
    void Close();
};

}  // namespace qw::game
