/*
 * Supplies vectors, colours and matrices as plain values: operators return new results and leave
 * their operands alone. Vectors start at zero, and colours start as opaque white. The colour blend
 * is built on the scalar one, and the matrix functions take and return the vector types.
 */
#pragma once
// Small value types for positions, colours and affine transforms.
#include <cmath>
#include <cstdint>

namespace eng {

struct Vec2 {
  float x = 0, y = 0;
  constexpr Vec2() = default;
  constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
  constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
  // Exact comparison with no tolerance, so results reached by different arithmetic can compare
  // unequal, and a NaN component makes a value unequal even to itself.
  constexpr bool operator==(const Vec2&) const = default;
  float length() const { return std::sqrt(x * x + y * y); }
};

struct Vec3 {
  float x = 0, y = 0, z = 0;
  constexpr Vec3() = default;
  constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
  // Not explicit, so a Vec2 can be passed where a Vec3 is expected and lands at z = 0.
  constexpr Vec3(Vec2 v, float z_ = 0) : x(v.x), y(v.y), z(z_) {}
  constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr Vec3 operator-() const { return {-x, -y, -z}; }
  constexpr bool operator==(const Vec3&) const = default;
  constexpr Vec2 xy() const { return {x, y}; }
  float length() const { return std::sqrt(x * x + y * y + z * z); }
  static constexpr Vec3 one() { return {1, 1, 1}; }
};

constexpr float dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
// The order matters: x cross y gives +z, (1,0,0) and (0,1,0) making (0,0,1), while swapping them
// gives -z.
constexpr Vec3 cross(Vec3 a, Vec3 b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
// t is not clamped here or in the versions below, so values outside 0..1 extrapolate: from 10 to
// 20 with t = 1.5 gives 25.
inline Vec3 lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
inline float lerp(float a, float b, float t) { return a + (b - a) * t; }

struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
  constexpr bool operator==(const Color&) const = default;
  // 0xRRGGBB or 0xRRGGBBAA written as hex text "#RRGGBB[AA]"; returns false on bad text.
  static bool fromHex(const char* text, Color& out);
  // Reads only the low 24 bits and takes alpha separately, unlike the eight-digit text form, whose
  // last two digits are alpha. 0xFF8000 gives 1, about 0.502 and 0.
  static constexpr Color rgb(uint32_t hex, float alpha = 1) {
    return {((hex >> 16) & 255) / 255.f, ((hex >> 8) & 255) / 255.f, (hex & 255) / 255.f, alpha};
  }
};
// Alpha is blended like the other channels, and colours are not weighted by it.
inline Color lerp(Color a, Color b, float t) {
  return {lerp(a.r, b.r, t), lerp(a.g, b.g, t), lerp(a.b, b.b, t), lerp(a.a, b.a, t)};
}

// Column-major 4x4 matrix (m[col*4+row]), as GL expects.
struct Mat4 {
  // The identity default is relied on: translation(), scale() and ortho() set only some elements,
  // and inverse() returns an untouched matrix for a singular input.
  float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

  static Mat4 identity() { return {}; }
  static Mat4 translation(Vec3 t);
  static Mat4 scale(Vec3 s);
  // Euler angles in degrees, applied z first, then x, then y.
  static Mat4 rotation(Vec3 eulerDegrees);
  static Mat4 trs(Vec3 t, Vec3 eulerDegrees, Vec3 s);
  static Mat4 ortho(float left, float right, float bottom, float top, float nearZ, float farZ);

  Mat4 operator*(const Mat4& o) const;
  Vec3 transformPoint(Vec3 p) const;
  Vec3 transformVector(Vec3 v) const;
  // General inverse; returns identity for a singular matrix.
  Mat4 inverse() const;
  float at(int row, int col) const { return m[col * 4 + row]; }
  // This is where the matrix sends the origin, provided its bottom row is 0, 0, 0, 1.
  Vec3 translationPart() const { return {m[12], m[13], m[14]}; }
};

// Mat4::rotation multiplies by this because sine and cosine take radians; 90 becomes about 1.5708.
constexpr float kDegToRad = 3.14159265358979323846f / 180.f;

}  // namespace eng
