/*
 * Does float arithmetic on plain values, returning new ones except in the compound assignments.
 * Affine2 ties the types together: Trs builds a map from translation, degrees and scale, operator*
 * chains maps, Apply moves points, and Inverse leads back. Its x and y part is a 2x2 matrix with
 * an offset, while z has its own scale and offset and never mixes with them.
 */
#pragma once
// Small value types shared by the whole engine: vectors, colours, rectangles, 2D affine maps.
#include <cmath>

namespace qw {

struct Vec2 {
    float x = 0, y = 0;
    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    Vec2& operator+=(Vec2 o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    Vec2& operator-=(Vec2 o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    // Compares the floats exactly, so two results that differ by rounding are unequal.
    constexpr bool operator==(const Vec2&) const = default;
    float Length() const { return std::sqrt(x * x + y * y); }
};

struct Vec3 {
    float x = 0, y = 0, z = 0;
    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    constexpr explicit Vec3(Vec2 v) : x(v.x), y(v.y), z(0) {}
    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    Vec3& operator+=(Vec3 o) {
        x += o.x;
        y += o.y;
        z += o.z;
        return *this;
    }
    Vec3& operator-=(Vec3 o) {
        x -= o.x;
        y -= o.y;
        z -= o.z;
        return *this;
    }
    constexpr bool operator==(const Vec3&) const = default;
    constexpr Vec2 xy() const { return {x, y}; }
    float Length() const { return std::sqrt(x * x + y * y + z * z); }
    static constexpr Vec3 One() { return {1, 1, 1}; }
};

constexpr Vec3 Scale(Vec3 a, Vec3 b) {
    return {a.x * b.x, a.y * b.y, a.z * b.z};
}

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr bool operator==(const Color&) const = default;
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    // From 0xRRGGBB or 0xRRGGBBAA written as a string-free literal.
    static constexpr Color Rgb(unsigned rgb, float alpha = 1) {
        return {static_cast<float>((rgb >> 16) & 0xff) / 255.f,
                static_cast<float>((rgb >> 8) & 0xff) / 255.f,
                static_cast<float>(rgb & 0xff) / 255.f, alpha};
    }
};

// Axis-aligned rectangle: x, y is the minimum corner.
struct Rect {
    float x = 0, y = 0, w = 0, h = 0;
    constexpr bool operator==(const Rect&) const = default;
    constexpr bool Contains(Vec2 p) const {
        // All four edges count as inside, so a point on a border shared by two rectangles is in
        // both.
        return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h;
    }
    constexpr Vec2 Center() const { return {x + w / 2, y + h / 2}; }
    constexpr Vec2 Min() const { return {x, y}; }
    constexpr Vec2 Max() const { return {x + w, y + h}; }
};

constexpr float kDegToRad = 3.14159265358979323846f / 180.f;

// 2D affine map: p' = (a*x + c*y + tx, b*x + d*y + ty); z passes through scaled.
struct Affine2 {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    float sz = 1, tz = 0;

    // Scales first, then rotates, then translates. With t = (5, 0), 90 degrees and s = (2, 1), the
    // matrix is about a = 0, b = 2, c = -1, d = 0, so the point (1, 0) lands on (5, 2).
    static Affine2 Trs(Vec3 t, float rotDeg, Vec3 s) {
        const float r = rotDeg * kDegToRad;
        const float cs = std::cos(r), sn = std::sin(r);
        Affine2 m;
        m.a = cs * s.x;
        m.b = sn * s.x;
        m.c = -sn * s.y;
        m.d = cs * s.y;
        m.tx = t.x;
        m.ty = t.y;
        m.sz = s.z;
        m.tz = t.z;
        return m;
    }
    // Order matters: with a scale by 2 on the left and a shift of 3 in x on the right, tx is 2 * 3
    // = 6; swapped, it is 3.
    Affine2 operator*(const Affine2& o) const {  // this after o
        Affine2 m;
        m.a = a * o.a + c * o.b;
        m.b = b * o.a + d * o.b;
        m.c = a * o.c + c * o.d;
        m.d = b * o.c + d * o.d;
        m.tx = a * o.tx + c * o.ty + tx;
        m.ty = b * o.tx + d * o.ty + ty;
        m.sz = sz * o.sz;
        m.tz = sz * o.tz + tz;
        return m;
    }
    Vec3 Apply(Vec3 p) const {
        return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty, sz * p.z + tz};
    }
    // Leaves out tx and ty, because a direction or a distance does not change when the origin
    // moves.
    Vec2 ApplyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    // The factor by which the map scales area in x and y: negative when it mirrors, zero when it
    // flattens the plane.
    float Determinant() const { return a * d - b * c; }
    Affine2 Inverse() const {
        const float det = Determinant();
        Affine2 m;
        // A flattened map, such as one with a zero x scale, has no inverse and yields the
        // identity. The result does not show this, so callers who care must test Determinant
        // first.
        if (det == 0) return m;
        const float inv = 1.f / det;
        m.a = d * inv;
        m.b = -b * inv;
        m.c = -c * inv;
        m.d = a * inv;
        // The old offset goes through the inverted matrix and is negated, so a to d must be filled
        // in first. A scale of 2 with tx = 6 takes 2 to 10; here a = 0.5 and tx = -3 take 10 back
        // to 2.
        m.tx = -(m.a * tx + m.c * ty);
        m.ty = -(m.b * tx + m.d * ty);
        // A zero z scale cannot be undone, so the inverse sends every z to 0 instead of dividing
        // by zero.
        m.sz = sz != 0 ? 1.f / sz : 0.f;
        m.tz = -tz * m.sz;
        return m;
    }
};

// t is not clamped: Lerp(10, 20, 1.5) gives 25.
inline float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}
inline Vec3 Lerp(Vec3 a, Vec3 b, float t) {
    return a + (b - a) * t;
}
// Alpha is blended like the other channels, and a t outside 0 to 1 can push any channel out of
// that range.
inline Color Lerp(Color a, Color b, float t) {
    return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}

}  // namespace qw
