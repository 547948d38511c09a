/*
 * Turns delivered pointer events into short text entries in a log owned by the test, so that order
 * and receivers can be compared as a list of strings. Optional hooks run after the entry is
 * written and let a test destroy objects or throw from inside a handler.
 */
#pragma once
// Handler components that write what they receive into a shared log.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/ui/events/pointer_events.hpp"

namespace qw::test {

using EventLog = std::vector<std::string>;

// Pointer 0 gets no suffix, which keeps single-finger logs short: "a:down" for id 0, "a:down#4"
// for id 4.
inline std::string Entry(const Component& c, const char* what, const PointerEventData& e) {
    return c.gameObject().name() + ":" + what +
           (e.pointerId == 0 ? "" : "#" + std::to_string(e.pointerId));
}

// Takes presses, releases and taps.
class PointerRecorder : public Component,
                        public IPointerDownHandler,
                        public IPointerUpHandler,
                        public IPointerClickHandler {
  public:
    explicit PointerRecorder(EventLog& log) : log_(log) {}
    std::function<void()> onDown, onClick;
    PointerEventData lastClick;

    void OnPointerDown(PointerEventData& e) override {
        log_.push_back(Entry(*this, "down", e));
        if (onDown) onDown();
    }
    void OnPointerUp(PointerEventData& e) override { log_.push_back(Entry(*this, "up", e)); }
    void OnPointerClick(PointerEventData& e) override {
        log_.push_back(Entry(*this, "click", e));
        // Copied before the hook runs, so the event's data can be checked after delivery has
        // ended.
        lastClick = e;
        if (onClick) onClick();
    }

  private:
    // Held by reference, so the log must outlive the last event delivered here.
    EventLog& log_;
};

// Takes taps only (presses pass it by).
class ClickRecorder : public Component, public IPointerClickHandler {
  public:
    explicit ClickRecorder(EventLog& log) : log_(log) {}
    void OnPointerClick(PointerEventData& e) override { log_.push_back(Entry(*this, "click", e)); }

  private:
    EventLog& log_;
};

}  // namespace qw::test
