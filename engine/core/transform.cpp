/*
 * World-space values are worked out on each call by walking up the parents; nothing is cached, so
 * a moved parent shows at once and the cost grows with depth.
 */
#include "engine/core/transform.hpp"

#include "engine/core/game_object.hpp"

namespace qw {

Transform* Transform::parent() const {
    GameObject* p = owner_->parent();
    return p ? &p->transform() : nullptr;
}

Affine2 Transform::LocalToWorld() const {
    const Transform* p = parent();
    return p ? p->LocalToWorld() * LocalMatrix() : LocalMatrix();
}

Vec3 Transform::position() const {
    const Transform* p = parent();
    // An object's own rotation and scale do not move its origin, so the parent's matrix is enough.
    return p ? p->LocalToWorld().Apply(localPosition_) : localPosition_;
}

void Transform::SetPosition(Vec3 world) {
    const Transform* p = parent();
    localPosition_ = p ? p->WorldToLocal().Apply(world) : world;
}

float Transform::rotation() const {
    const Transform* p = parent();
    return p ? p->rotation() + localEuler_.z : localEuler_.z;
}

void Transform::SetRotation(float worldDegrees) {
    const Transform* p = parent();
    // Under a parent at 90 degrees, a world rotation of 30 is stored as -60.
    localEuler_.z = p ? worldDegrees - p->rotation() : worldDegrees;
}

Vec3 Transform::lossyScale() const {
    const Transform* p = parent();
    return p ? Scale(p->lossyScale(), localScale_) : localScale_;
}

}  // namespace qw
