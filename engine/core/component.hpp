#pragma once
// Component: behaviour attached to a GameObject, with the lifecycle hooks the engine calls.
//
// Hooks, in the order an object meets them:
// - OnCreate: once, on the object's first activation in the hierarchy.
// - OnShow: each time the object becomes active in the hierarchy (and the component is enabled).
// - OnFirstFrame: once, at the start of the first frame update in which the component is
//   active. A scene built at the end of a frame (World::LoadScene) has it at the next frame's
//   start, which is also the first frame the host draws that scene.
// - OnUpdate: every frame while active and enabled.
// - OnLateUpdate: every frame, after timed waits, tweens and animations.
// - OnHide: each time the object stops being active in the hierarchy (or the component is
//   disabled).
// - OnDestroy: once, when the object is destroyed (only if OnCreate ran).
// Apart from that order, OnApplicationPause(paused) when the application goes to the
// background (true) or comes back from it (false), for every created component that is active
// and enabled at that moment.
#include "engine/core/object.hpp"
#include "engine/core/task.hpp"

namespace qw {

class GameObject;
class Transform;
class World;

class Component : public Object {
  public:
    Component() = default;
    ~Component() override = default;

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    World& world() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    // Runs the coroutine at once up to its first wait. It belongs to this component and
    // ends when the component's object is hidden or destroyed.
    void StartCoroutine(Task task);
    void StopAllCoroutines();
    int runningCoroutines() const { return coroutines_; }

    template <class T>
    T* GetComponent() const;

  protected:
    virtual void OnCreate() {}
    virtual void OnShow() {}
    virtual void OnFirstFrame() {}
    virtual void OnUpdate() {}
    virtual void OnLateUpdate() {}
    virtual void OnHide() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}

  private:
    friend class GameObject;
    friend class World;
    friend class CoroutineScheduler;

    void EnterActive();  // created (first time) and shown hooks, as the object activates
    void LeaveActive();  // hidden hook, as the object deactivates

    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool created_ = false;
    bool shown_ = false;
    bool started_ = false;
    bool destroyHookRan_ = false;
    int coroutines_ = 0;
};

}  // namespace qw
