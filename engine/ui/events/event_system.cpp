#include "engine/ui/events/event_system.hpp"

#include <exception>
#include <string>

#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/input/input.hpp"
#include "engine/ui/ui_raycaster.hpp"

namespace qw {
namespace {

bool Live(const GameObject* obj) {
    return obj && obj->activeInHierarchy() && !obj->isDestroying();
}

// The handler components of H on obj that may take an event now, by handle.
template <class H>
void HandlersOn(const GameObject& obj, std::vector<Handle<Component>>& out) {
    out.clear();
    for (std::size_t i = 0; i < obj.componentCount(); ++i) {
        Component* c = obj.component(i);
        if (c->isActiveAndEnabled() && dynamic_cast<H*>(c)) out.push_back(c);
    }
}

// obj, or its nearest parent, that has an active handler of H.
template <class H>
GameObject* FindHandlerObject(GameObject* obj) {
    std::vector<Handle<Component>> found;
    for (GameObject* o = obj; Live(o); o = o->parent()) {
        HandlersOn<H>(*o, found);
        if (!found.empty()) return o;
    }
    return nullptr;
}

// Calls fn on each active handler of H on obj; false when there was none.
template <class H, class Fn>
bool Execute(const Handle<GameObject>& target, Fn&& fn) {
    const GameObject* obj = target.get();
    if (!Live(obj)) return false;
    std::vector<Handle<Component>> handlers;
    HandlersOn<H>(*obj, handlers);
    for (const Handle<Component>& h : handlers) {
        Component* c = h.get();
        if (!c || !c->isActiveAndEnabled() || c->gameObject().isDestroying()) continue;
        // A handler that fails ends its own step only: the failure is logged, and the other
        // handlers and events go on.
        try {
            fn(*dynamic_cast<H*>(c));
        } catch (const std::exception& e) {
            Log::Error(std::string("a pointer handler on '") + c->gameObject().Path() +
                       "' failed: " + e.what());
        } catch (...) {
            Log::Error("a pointer handler on '" + c->gameObject().Path() + "' failed");
        }
    }
    return !handlers.empty();
}

}  // namespace

GameObject* EventSystem::RaycastTopmost(Vec2 screenPoint) const {
    return RaycastUi(world_, screenPoint).object;
}

const PointerEventData* EventSystem::GetPointer(int pointerId) const {
    auto it = pointers_.find(pointerId);
    return it == pointers_.end() ? nullptr : &it->second;
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    const PointerEventData* p = GetPointer(pointerId);
    return p && p->pointerCurrentRaycast;
}

void EventSystem::Process() {
    // A copy, so that a handler feeding input cannot disturb the loop.
    const std::vector<Touch> touches = input_.touches();
    for (const Touch& t : touches) {
        ProcessPointer(t.fingerId, t.position, t.deltaPosition, t.phase == TouchPhase::Began,
                       !t.IsDown(), t.phase == TouchPhase::Canceled);
    }
    for (auto it = pointers_.begin(); it != pointers_.end();) {
        const bool isTouch = it->first != kMousePointerId;
        const Touch* t = isTouch ? input_.FindTouch(it->first) : nullptr;
        if (isTouch && (!t || !t->IsDown())) {
            it = pointers_.erase(it);
        } else {
            ++it;
        }
    }
    ProcessPointer(kMousePointerId, input_.mousePosition(), input_.mouseDelta(),
                   input_.GetMouseButtonDown(0), input_.GetMouseButtonUp(0), false);
    fingers_.Update(input_, *this);
}

void EventSystem::ProcessPointer(int id, Vec2 position, Vec2 delta, bool pressed, bool released,
                                 bool canceled) {
    PointerEventData& data = pointers_[id];
    data.pointerId = id;
    data.position = position;
    data.delta = delta;
    const UiRaycastHit hit = RaycastUi(world_, position);
    data.pointerCurrentRaycast = hit.object;
    data.pointerEnter = hit.object;

    if (pressed) {
        data.pressPosition = position;
        data.pointerPressRaycast = hit.object;
        data.pressOverUi = hit.object != nullptr;
        data.eligibleForClick = true;
        data.pointerPress.reset();
        data.pointerClick.reset();
        // Held by handle from here on: a handler may even tear the whole scene down.
        const Handle<GameObject> downTarget = FindHandlerObject<IPointerDownHandler>(hit.object);
        const bool hasDownTarget = !downTarget.id().IsNull();
        if (hasDownTarget)
            Execute<IPointerDownHandler>(downTarget,
                                         [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
        // Found after the press went out: a press handler may have hidden or destroyed what
        // was under the pointer.
        const Handle<GameObject> clickTarget =
            FindHandlerObject<IPointerClickHandler>(data.pointerCurrentRaycast.get());
        data.pointerClick = clickTarget;
        data.pointerPress = hasDownTarget ? downTarget : clickTarget;
    }

    if (released && data.eligibleForClick) {
        data.eligibleForClick = false;
        const Handle<GameObject> pressTarget = data.pointerPress;
        const Handle<GameObject> clickTarget = data.pointerClick;
        Execute<IPointerUpHandler>(pressTarget, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
        // A tap when the object under the release (still live after the release handlers)
        // leads to the click handler of the press.
        if (!canceled && clickTarget) {
            const Handle<GameObject> under =
                FindHandlerObject<IPointerClickHandler>(data.pointerCurrentRaycast.get());
            if (under == clickTarget) {
                Execute<IPointerClickHandler>(
                    clickTarget, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
            }
        }
        data.pointerPress.reset();
        data.pointerClick.reset();
    }
}

}  // namespace qw
