/*
 * Switches the tutorial's guides on and off, mirrors a guide's pose, and passes pointer events
 * through a guide to the object it covers. Scene objects are held by handles and looked up on each
 * use, so a guide that is gone is skipped. The zoom guide polls its picture each update until the
 * first zoom, while the listener's three pointer methods share one walk up the parents.
 */
#include "game/tutorial/tutorial_views.hpp"

#include <cmath>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/level/picture_area.hpp"

namespace qw::game {

namespace {

void SetObjectActive(const Handle<GameObject>& obj, bool active) {
    if (GameObject* o = obj.get()) o->SetActive(active);
}

bool ObjectActive(const Handle<GameObject>& obj) {
    const GameObject* o = obj.get();
    return o && o->activeSelf();
}

// Hands one pointer event to obj, or to its nearest ancestor that takes events of kind H: to
// every live handler of H there, as the event system does. False when none took it.
template <class H, class Fn>
bool HandOn(GameObject* obj, const TutorialClickListener& self, Fn&& deliver) {
    // An inactive or dying object ends the climb; its ancestors are not tried.
    for (GameObject* o = obj; o && o->activeInHierarchy() && !o->isDestroying(); o = o->parent()) {
        // Handles, because one handler may destroy or disable another during delivery; each is
        // looked up again before its turn.
        std::vector<Handle<Component>> handlers;
        for (std::size_t i = 0; i < o->componentCount(); ++i) {
            Component* c = o->component(i);
            // Leaving out self keeps a listener from calling itself without end when the climb
            // reaches its own object.
            if (c != &self && c->isActiveAndEnabled() && dynamic_cast<H*>(c))
                handlers.emplace_back(c);
        }
        if (handlers.empty()) continue;
        for (const Handle<Component>& h : handlers) {
            Component* c = h.get();
            if (c && c->isActiveAndEnabled() && !c->gameObject().isDestroying())
                deliver(*dynamic_cast<H*>(c));
        }
        return true;
    }
    return false;
}

}  // namespace

void TutorialViewPair::SetActive(bool isActive) const {
    SetObjectActive(viewA, isActive);
    SetObjectActive(viewB, isActive);
}

void TutorialTapView::SetHandVisible(bool isVisiable) {
    SetObjectActive(tapAni, isVisiable);
}

void TutorialScaleView::SetScaleVisible(bool isVisible) {
    SetObjectActive(scaleAni, isVisible);
}

void TutorialScaleView::CompleteScale() {
    // Read before the gesture is hidden: a second call finds it hidden and leaves the hand as it
    // was.
    if (ObjectActive(scaleAni)) SetObjectActive(tapAni, true);
    SetObjectActive(scaleAni, false);
}

void TutorialScaleView::OnUpdate() {
    const PictureArea* picture = area.get();
    if (!picture || !picture->pictureT) return;
    if (picture->pictureT->transform().localScale().x > 1) {
        CompleteScale();
        SetEnabled(false);  // a zoom seen once is enough
    }
}

void TutorialGuideSide::OnShow() {
    GameObject* p = pose.get();
    if (!p) return;
    // The sign comes from the point's side and the size from fabs, so repeated shows do not flip
    // back: x = 30 turns a scale of 2 or -2 into -2.
    const float side = transform().localPosition().x > 0 ? -1.f : 1.f;
    const Vec3 scale = p->transform().localScale();
    p->transform().SetLocalScale({side * std::fabs(scale.x), scale.y, scale.z});
}

void TutorialClickListener::OnPointerDown(PointerEventData& eventData) {
    HandOn<IPointerDownHandler>(forward.get(), *this,
                                [&](IPointerDownHandler& h) { h.OnPointerDown(eventData); });
}

void TutorialClickListener::OnPointerUp(PointerEventData& eventData) {
    HandOn<IPointerUpHandler>(forward.get(), *this,
                              [&](IPointerUpHandler& h) { h.OnPointerUp(eventData); });
}

void TutorialClickListener::OnPointerClick(PointerEventData& eventData) {
    // Without a live target the click ends here and EventOnClick is not raised.
    if (!forward) return;
    HandOn<IPointerClickHandler>(forward.get(), *this,
                                 [&](IPointerClickHandler& h) { h.OnPointerClick(eventData); });
    EventOnClick.Raise();
}

}  // namespace qw::game
