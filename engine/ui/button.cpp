/*
 * Tracks which pointers hold the button and derives its tint from that and from whether it may be
 * used. The tint is also refreshed every late update, because the public fields and the groups
 * above can change without notice.
 */
#include "engine/ui/button.hpp"

#include <algorithm>

#include "engine/core/game_object.hpp"
#include "engine/ui/canvas_group.hpp"

namespace qw {

bool Button::IsInteractable() const {
    return interactable && GroupsAllowInteraction(gameObject());
}

void Button::OnCreate() {
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
    ApplyTint();
}

void Button::OnHide() {
    // A hidden object gets no pointer-up from the event system, so ids left here would keep the
    // button pressed.
    pressedBy_.clear();
    ApplyTint();
}

void Button::OnLateUpdate() {
    ApplyTint();
}

void Button::OnPointerDown(PointerEventData& eventData) {
    if (std::find(pressedBy_.begin(), pressedBy_.end(), eventData.pointerId) == pressedBy_.end())
        pressedBy_.push_back(eventData.pointerId);
    ApplyTint();
}

void Button::OnPointerUp(PointerEventData& eventData) {
    // With pointers 1 and 2 down, releasing 1 leaves it pressed.
    std::erase(pressedBy_, eventData.pointerId);
    ApplyTint();
}

void Button::OnPointerClick(PointerEventData&) {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    onClick.Raise();
}

void Button::ApplyTint() {
    Graphic* g = targetGraphic.get();
    if (!g) return;
    if (!IsInteractable()) {
        g->tint = colors.disabledColor;
    } else if (isPressed()) {
        g->tint = colors.pressedColor;
    } else {
        g->tint = colors.normalColor;
    }
}

}  // namespace qw
