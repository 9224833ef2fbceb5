/*
 * Defines plain value types for vectors, rotations, transforms, colours and areas, with the small
 * operations inline and the longer ones only declared. Everything is passed and returned by value
 * or const reference and there is no shared state. Equality compares components exactly, with no
 * tolerance. Lerp does not clamp its factor in any of its forms, so values outside 0 to 1
 * extrapolate; pass the factor through Clamp01 where that is unwanted.
 */
#pragma once
// Small value types shared by every engine module. Angles are degrees unless a name says
// otherwise; world space is y-up, one unit = 100 art pixels.
#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {

constexpr float kPi = 3.14159265358979323846f;
constexpr float kDeg2Rad = kPi / 180.0f;
constexpr float kRad2Deg = 180.0f / kPi;

struct Vec2 {
  float x = 0, y = 0;
  constexpr Vec2() = default;
  constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
  constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
  Vec2& operator+=(Vec2 o) { x += o.x; y += o.y; return *this; }
  Vec2& operator-=(Vec2 o) { x -= o.x; y -= o.y; return *this; }
  Vec2& operator*=(float s) { x *= s; y *= s; return *this; }
  constexpr bool operator==(const Vec2&) const = default;
  float Length() const { return std::sqrt(x * x + y * y); }
  float SqrLength() const { return x * x + y * y; }
  // A vector no longer than 1e-6 gives zero rather than a huge or NaN result, so callers cannot
  // assume unit length.
  Vec2 Normalized() const { float l = Length(); return l > 1e-6f ? *this / l : Vec2{}; }
  static float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
  static float Distance(Vec2 a, Vec2 b) { return (a - b).Length(); }
  static Vec2 Lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
};

struct Vec3 {
  float x = 0, y = 0, z = 0;
  constexpr Vec3() = default;
  constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
  // Not explicit, so a Vec2 can be passed wherever a Vec3 is expected and lands on z = 0.
  constexpr Vec3(Vec2 v, float z_ = 0) : x(v.x), y(v.y), z(z_) {}
  constexpr Vec2 xy() const { return {x, y}; }
  constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vec3 operator-() const { return {-x, -y, -z}; }
  constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
  Vec3& operator+=(Vec3 o) { x += o.x; y += o.y; z += o.z; return *this; }
  Vec3& operator-=(Vec3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
  Vec3& operator*=(float s) { x *= s; y *= s; z *= s; return *this; }
  constexpr bool operator==(const Vec3&) const = default;
  float Length() const { return std::sqrt(x * x + y * y + z * z); }
  // Same rule as Vec2: a near-zero vector comes back as zero.
  Vec3 Normalized() const { float l = Length(); return l > 1e-6f ? *this / l : Vec3{}; }
  // Component-wise product, used to combine scales axis by axis.
  static Vec3 Scale(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
  static float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
  // Order matters: x cross y gives +z, and swapping the arguments flips the sign.
  static Vec3 Cross(Vec3 a, Vec3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  }
  static float Distance(Vec3 a, Vec3 b) { return (a - b).Length(); }
  static Vec3 Lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
  static constexpr Vec3 One() { return {1, 1, 1}; }
};

// Rotation as a unit quaternion. Euler angles follow the usual game-engine convention:
// applied about z, then x, then y; read back in [0, 360).
struct Quat {
  // The defaults are the identity rotation, so Quat{} is usable as it stands.
  float x = 0, y = 0, z = 0, w = 1;
  static Quat Identity() { return {}; }
  static Quat AngleAxis(float degrees, Vec3 axis);
  static Quat Euler(Vec3 degrees);
  static Quat Euler(float x, float y, float z) { return Euler({x, y, z}); }
  Vec3 EulerAngles() const;
  // a * b rotates by b first, then by a. Products drift away from unit length through rounding, so
  // normalise the result before storing it.
  Quat operator*(const Quat& o) const;
  Vec3 Rotate(Vec3 v) const;
  // The conjugate, which equals the inverse only while the quaternion has unit length.
  Quat Inverse() const { return {-x, -y, -z, w}; }
  Quat Normalized() const;
  // q and -q describe the same rotation but compare unequal here.
  bool operator==(const Quat&) const = default;
};

// Column-major 3x4 affine transform (3x3 linear part plus translation).
struct Affine {
  // Starts as the identity. The first index picks the column, so m[1][0] is the x part of the
  // transformed y axis.
  float m[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};  // m[col][row]
  Vec3 t;
  static Affine TRS(Vec3 pos, Quat rot, Vec3 scale);
  // For points: the linear part and then the translation. ApplyVector leaves the translation out,
  // as directions and offsets need.
  Vec3 Apply(Vec3 p) const;
  Vec3 ApplyVector(Vec3 v) const;
  // a * b applies b first, so parent * local maps local space to the parent's outer space.
  Affine operator*(const Affine& o) const;
  // When the determinant is almost zero the result maps everything to the origin, so a round trip
  // does not restore the point.
  Affine Inverse() const;
};

// Channels are floats with 1 as full intensity and are not clamped by the operations here. The
// default is opaque white, which leaves another colour unchanged when multiplied.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
  static constexpr Color Red() { return {1, 0, 0, 1}; }
  static constexpr Color Green() { return {0, 1, 0, 1}; }
  // From a hex value such as 0xFFC83D (opaque) and an optional alpha.
  static constexpr Color Hex(uint32_t rgb, float a = 1) {
    // Each byte is shifted down and divided by 255: 0xFFC83D gives 255, 200 and 61, so about 1.0,
    // 0.784 and 0.239.
    return {((rgb >> 16) & 0xff) / 255.0f, ((rgb >> 8) & 0xff) / 255.0f, (rgb & 0xff) / 255.0f, a};
  }
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  // Tints channel by channel, alpha included: two half-transparent colours give alpha 0.25.
  constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr bool operator==(const Color&) const = default;
  static Color Lerp(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
  }
};

struct Rect {
  float x = 0, y = 0, w = 0, h = 0;  // x, y = lower-left corner
  // All four edges count as inside, so a point on the border between two touching rectangles is in
  // both.
  constexpr bool Contains(Vec2 p) const { return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h; }
  constexpr Vec2 Center() const { return {x + w / 2, y + h / 2}; }
  constexpr bool operator==(const Rect&) const = default;
};

// Axis-aligned bounds in world space.
struct Bounds {
  Vec3 center;
  Vec3 extents;  // half size
  Vec3 Size() const { return extents * 2; }
  Vec3 Min() const { return center - extents; }
  Vec3 Max() const { return center + extents; }
  // Ignores z, so depth does not affect the hit; edges count as inside.
  bool Contains2D(Vec2 p) const {
    return std::abs(p.x - center.x) <= extents.x && std::abs(p.y - center.y) <= extents.y;
  }
};

inline float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
inline float Lerp(float a, float b, float t) { return a + (b - a) * t; }
// Steps by at most maxDelta and lands exactly on the target without overshooting: from 0 to 10 by
// 3 gives 3, 6, 9, 10.
inline float MoveTowards(float current, float target, float maxDelta) {
  if (std::abs(target - current) <= maxDelta) return target;
  return current + (target > current ? maxDelta : -maxDelta);
}
// Shortest signed difference between two angles in degrees, in (-180, 180].
float DeltaAngle(float current, float target);

}  // namespace engine
