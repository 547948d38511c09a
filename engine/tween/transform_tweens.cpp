/*
 * Creates tweens that read and write a Transform. Each public function picks a getter and setter
 * pair and passes it to a builder, which wraps the pair in closures over a GameObject handle. The
 * builder creates the core in the TweenSystem of the object's world, with the GameObject as owner,
 * and returns a TweenRef holding the core's id. The reference to the Transform is used only during
 * the call; later steps go through the handle.
 */
#include "engine/tween/transform_tweens.hpp"

#include <functional>
#include <utility>

#include "engine/core/game_object.hpp"
#include "engine/tween/property_tweens.hpp"
#include "engine/tween/tween_system.hpp"

namespace qw {
namespace {

// The tween core checks the owner (this object) before every get and set, so the handle
// always resolves inside these accessors.
Transform& Of(const Handle<GameObject>& h) {
    return h.get()->transform();
}

using Getter = Vec3 (*)(const Transform&);
using Setter = void (*)(Transform&, Vec3);

// These free functions give every property the same Getter and Setter signature, so one builder
// can serve them all.
Vec3 GetPosition(const Transform& t) {
    return t.position();
}
void SetPosition(Transform& t, Vec3 v) {
    t.SetPosition(v);
}
Vec3 GetLocalPosition(const Transform& t) {
    return t.localPosition();
}
void SetLocalPosition(Transform& t, Vec3 v) {
    t.SetLocalPosition(v);
}
Vec3 GetLocalScale(const Transform& t) {
    return t.localScale();
}
void SetLocalScale(Transform& t, Vec3 v) {
    t.SetLocalScale(v);
}
// All three angles, used by the rotation punch; the rotate tweens use the single z angle instead.
Vec3 GetLocalEuler(const Transform& t) {
    return t.localEulerAngles();
}
void SetLocalEuler(Transform& t, Vec3 v) {
    t.SetLocalEulerAngles(v);
}

// Captures the handle by value and resolves it at each call, because the closure outlives the
// caller's Transform reference.
std::function<Vec3()> VecGetter(Handle<GameObject> h, Getter get) {
    return [h, get] { return get(Of(h)); };
}
std::function<void(Vec3)> VecSetter(Handle<GameObject> h, Setter set) {
    return [h, set](Vec3 v) { set(Of(h), v); };
}

TweenSystem& SystemOf(Transform& t) {
    return TweenSystem::Of(t.gameObject().world());
}

// The core takes the start value through the getter when it begins, not here, so a delayed tween
// starts from wherever the object is by then.
TweenRef VecTween(Transform& t, Getter get, Setter set, Vec3 to, float duration) {
    GameObject* go = &t.gameObject();
    auto& core = SystemOf(t).Create<ValueTween<Vec3>>(go, VecGetter(go, get), VecSetter(go, set),
                                                      to, duration);
    return TweenRef(core.id());
}

// One axis (0 x, 1 y) of a vector property; the other axes are read fresh at every step.
TweenRef AxisTween(Transform& t, Getter get, Setter set, int axis, float to, float duration) {
    GameObject* go = &t.gameObject();
    Handle<GameObject> h(go);
    // Any axis other than 0 reads and writes y.
    auto getter = [h, get, axis] {
        const Vec3 v = get(Of(h));
        return axis == 0 ? v.x : v.y;
    };
    // Rereading the vector lets an x tween and a y tween run together. At (3, 4) an x step to 3.5
    // writes (3.5, 4), keeping whatever y the other tween has set; a vector saved at creation
    // would undo that.
    auto setter = [h, get, set, axis](float value) {
        Vec3 v = get(Of(h));
        (axis == 0 ? v.x : v.y) = value;
        set(Of(h), v);
    };
    auto& core = SystemOf(t).Create<ValueTween<float>>(go, std::move(getter), std::move(setter), to,
                                                       duration);
    return TweenRef(core.id());
}

// Tweens one float rather than a vector, so x and y angles are not part of the target. The world
// flag is copied into both closures, which keeps reading and writing in the same space.
TweenRef RotationTween(Transform& t, bool world, float zDegrees, float duration) {
    GameObject* go = &t.gameObject();
    Handle<GameObject> h(go);
    auto getter = [h, world] { return world ? Of(h).rotation() : Of(h).localRotation(); };
    auto setter = [h, world](float deg) {
        if (world) {
            Of(h).SetRotation(deg);
        } else {
            Of(h).SetLocalRotation(deg);
        }
    };
    auto& core = SystemOf(t).Create<ValueTween<float>>(go, std::move(getter), std::move(setter),
                                                       zDegrees, duration);
    return TweenRef(core.id());
}

// The punch vector is an offset from the start value, not a target, and it uses the units of the
// chosen property: degrees, scale or distance.
TweenRef Punch(Transform& t, Getter get, Setter set, Vec3 punch, float duration, int vibrato,
               float elasticity) {
    GameObject* go = &t.gameObject();
    auto& core = SystemOf(t).Create<PunchTween>(go, VecGetter(go, get), VecSetter(go, set), punch,
                                                duration, vibrato, elasticity);
    return TweenRef(core.id());
}

// Takes a path of offsets instead of an end value. The path is moved into the core, which needs it
// for as long as the tween runs.
TweenRef Blend(Transform& t, Getter get, Setter set, OffsetPath path, float duration) {
    GameObject* go = &t.gameObject();
    auto& core = SystemOf(t).Create<BlendTween>(go, VecGetter(go, get), VecSetter(go, set),
                                                std::move(path), duration);
    return TweenRef(core.id());
}

}  // namespace

// The getter and setter must name the same space. Reading a world position and writing it as a
// local one would make a parented object jump.
TweenRef DOMove(Transform& t, Vec3 to, float duration) {
    return VecTween(t, GetPosition, SetPosition, to, duration);
}
// Leaves y and z to other tweens or code, unlike DOMove, which writes the whole vector.
TweenRef DOMoveX(Transform& t, float to, float duration) {
    return AxisTween(t, GetPosition, SetPosition, 0, to, duration);
}
TweenRef DOMoveY(Transform& t, float to, float duration) {
    return AxisTween(t, GetPosition, SetPosition, 1, to, duration);
}
TweenRef DOLocalMove(Transform& t, Vec3 to, float duration) {
    return VecTween(t, GetLocalPosition, SetLocalPosition, to, duration);
}
TweenRef DOLocalMoveX(Transform& t, float to, float duration) {
    return AxisTween(t, GetLocalPosition, SetLocalPosition, 0, to, duration);
}
TweenRef DOLocalMoveY(Transform& t, float to, float duration) {
    return AxisTween(t, GetLocalPosition, SetLocalPosition, 1, to, duration);
}

TweenRef DOScale(Transform& t, Vec3 to, float duration) {
    return VecTween(t, GetLocalScale, SetLocalScale, to, duration);
}
// Sets z as well: 2 becomes (2, 2, 2). Use the Vec3 overload to keep another z scale.
TweenRef DOScale(Transform& t, float to, float duration) {
    return DOScale(t, Vec3{to, to, to}, duration);
}

TweenRef DORotate(Transform& t, float zDegrees, float duration) {
    return RotationTween(t, true, zDegrees, duration);
}
TweenRef DOLocalRotate(Transform& t, float zDegrees, float duration) {
    return RotationTween(t, false, zDegrees, duration);
}

// The axis of the punch picks the axis of the swing: (0, 0, 15) first turns the object 15 degrees
// further about z.
TweenRef DOPunchRotation(Transform& t, Vec3 punch, float duration, int vibrato, float elasticity) {
    return Punch(t, GetLocalEuler, SetLocalEuler, punch, duration, vibrato, elasticity);
}
// Added to the scale, not multiplied: a punch of 0.2 on a scale of 1 peaks at 1.2, and on a scale
// of 2 at 2.2.
TweenRef DOPunchScale(Transform& t, Vec3 punch, float duration, int vibrato, float elasticity) {
    return Punch(t, GetLocalScale, SetLocalScale, punch, duration, vibrato, elasticity);
}
TweenRef DOPunchPosition(Transform& t, Vec3 punch, float duration, int vibrato, float elasticity) {
    return Punch(t, GetLocalPosition, SetLocalPosition, punch, duration, vibrato, elasticity);
}

// The argument is a distance. From x 3, a move by 2 and another by 1 running together end at 6.
TweenRef DOBlendableLocalMoveBy(Transform& t, Vec3 by, float duration) {
    return Blend(t, GetLocalPosition, SetLocalPosition, LinePath(by), duration);
}
TweenRef DOBlendableMoveBy(Transform& t, Vec3 by, float duration) {
    return Blend(t, GetPosition, SetPosition, LinePath(by), duration);
}
// A curve that comes back to 0 at progress 1 leaves no net move on its axis, which suits a hop on
// y during a straight move on x.
TweenRef DOBlendableLocalMoveBy(Transform& t, Vec3 by, float duration, AxisCurves curves) {
    return Blend(t, GetLocalPosition, SetLocalPosition, CurvesPath(by, std::move(curves)),
                 duration);
}
TweenRef DOBlendableLocalMoveAlong(Transform& t, OffsetPath path, float duration) {
    return Blend(t, GetLocalPosition, SetLocalPosition, std::move(path), duration);
}
// The offsets are applied to the world position, so a rotated or scaled parent does not bend the
// path.
TweenRef DOBlendableMoveAlong(Transform& t, OffsetPath path, float duration) {
    return Blend(t, GetPosition, SetPosition, std::move(path), duration);
}

}  // namespace qw
