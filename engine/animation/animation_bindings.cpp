/*
 * Holds one alpha and one sprite function for the whole process and hands animated values to them.
 * The setters replace a function in shared state, and each apply call looks it up afresh, so a
 * change takes effect from the next call.
 */
#include "engine/animation/animation_bindings.hpp"

#include "engine/core/log.hpp"

namespace qw {

namespace {

struct Bindings {
    AnimationBindings::AlphaFn alpha;
    AnimationBindings::SpriteFn sprite;
    bool reportedAlpha = false;
    bool reportedSprite = false;
};

// Created on first use, so a setter may run during static initialization.
Bindings& Installed() {
    static Bindings b;
    return b;
}

}  // namespace

void AnimationBindings::SetAlpha(AlphaFn fn) {
    Installed().alpha = std::move(fn);
}

void AnimationBindings::SetSprite(SpriteFn fn) {
    Installed().sprite = std::move(fn);
}

bool AnimationBindings::ApplyAlpha(GameObject& target, float alpha) {
    Bindings& b = Installed();
    if (!b.alpha) {
        // The flag is not cleared when a binding is set, so each message appears at most once per
        // process.
        if (!b.reportedAlpha) Log::Error("animation: alpha track played, but no alpha binding");
        b.reportedAlpha = true;
        return false;
    }
    b.alpha(target, alpha);
    return true;
}

bool AnimationBindings::ApplySprite(GameObject& target, const AnimationSprite& sprite) {
    Bindings& b = Installed();
    if (!b.sprite) {
        if (!b.reportedSprite) Log::Error("animation: sprite track played, but no sprite binding");
        b.reportedSprite = true;
        return false;
    }
    b.sprite(target, sprite);
    return true;
}

}  // namespace qw
