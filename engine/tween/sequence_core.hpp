#pragma once
// The timeline behind a Sequence handle.
//
// Playing from position a to b runs a span: forward, items in order of start time, each
// tween set to its own time at b, each callback in (a, b] fired; backward (Yoyo), the same
// in reverse order with callbacks in [b, a). A loop boundary finishes the old loop's span,
// then rewinds the items (Restart) or turns round (Yoyo).
#include <functional>
#include <vector>

#include "engine/tween/tween_core.hpp"

namespace qw {

class SequenceCore final : public TweenCore {
  public:
    SequenceCore(TweenSystem& system, const Object* owner);

    // Placing items; false (and an error logged) when refused.
    bool AddTween(TweenRef tween, float at);
    void AddCallback(std::function<void()> fn, float at);
    void AddInterval(float at, float seconds);
    bool PrependTween(TweenRef tween);
    void PrependInterval(float seconds);

    float end() const { return duration_; }
    float lastStart() const { return lastStart_; }

  protected:
    void Begin() override {}
    void Render(const Progress& p, bool fire) override;
    void RewindState() override;
    void OnKilled() override;

  private:
    struct Item {
        float start = 0;
        float length = 0;
        TweenId tween;                   // null for a callback or an interval
        std::function<void()> callback;  // empty for a tween or an interval
    };

    bool Accept(TweenCore* tween, const char* what);
    void Place(Item item, bool first = false);
    void Extend(float to);
    // Returns false when a callback killed or re-seeked the sequence.
    bool RunSpan(float from, float to, bool includeFrom, bool fire);
    void RewindItems();

    std::vector<Item> items_;  // by start time; equal times keep the order they were added
    float lastStart_ = 0;
    float cursor_ = 0;  // the position of the last span's end
    int loopSeen_ = 0;  // the loop that position is in
    bool begun_ = false;
    bool includeCursor_ = true;  // the next span fires callbacks at its very start
};

}  // namespace qw
