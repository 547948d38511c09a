#pragma once
// A callback held for later (a screen keeping another screen's "on end"), bound to the
// object it will call into: invoking it after that object is gone does nothing.
#include <functional>
#include <utility>

#include "engine/core/object.hpp"

namespace qw {

template <class... Args>
class WeakCallback {
  public:
    WeakCallback() = default;
    WeakCallback(const Object* owner, std::function<void(Args...)> fn)
        : owner_(owner ? owner->id() : ObjectId{}), bound_(owner != nullptr), fn_(std::move(fn)) {}
    // A callback bound to nothing engine-owned (always callable while set).
    explicit WeakCallback(std::function<void(Args...)> fn) : fn_(std::move(fn)) {}

    // True when invoking would call something.
    bool IsLive() const { return fn_ && (!bound_ || Object::IsAlive(owner_)); }
    explicit operator bool() const { return IsLive(); }
    void Reset() { *this = WeakCallback(); }

    // Calls the function when its owner still lives; returns whether it was called.
    bool operator()(Args... args) const {
        if (!IsLive()) return false;
        auto fn = fn_;  // the call may reset or replace this callback
        fn(args...);
        return true;
    }

  private:
    ObjectId owner_;
    bool bound_ = false;
    std::function<void(Args...)> fn_;
};

}  // namespace qw
