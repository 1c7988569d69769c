#pragma once

#include <algorithm>
#include <optional>
#include <string_view>

#include <glm/glm.hpp>

namespace engine {

// x runs right, y up and z away from the viewer.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Mat4 = glm::mat4;

template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
  return from + (to - from) * t;
}

constexpr float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

/// An upright rectangle, given by its bottom left corner.
struct Rect {
  float X = 0, Y = 0, Width = 0, Height = 0;

  Vec2 Min() const { return {X, Y}; }
  Vec2 Max() const { return {X + Width, Y + Height}; }
  Vec2 Size() const { return {Width, Height}; }
  Vec2 Center() const { return Min() + Size() * 0.5f; }
  bool Contains(Vec2 point) const {
    return point.x >= X && point.y >= Y && point.x < X + Width && point.y < Y + Height;
  }
  bool operator==(const Rect&) const = default;
};

/// An sRGB colour with straight alpha, each channel from 0 to 1. White by default.
struct Color {
  float R = 1, G = 1, B = 1, A = 1;

  /// Reads "#rgb", "#rgba", "#rrggbb" or "#rrggbbaa".
  static std::optional<Color> Parse(std::string_view text);

  constexpr Color WithAlpha(float alpha) const { return {R, G, B, alpha}; }
  constexpr Color operator+(Color c) const { return {R + c.R, G + c.G, B + c.B, A + c.A}; }
  constexpr Color operator-(Color c) const { return {R - c.R, G - c.G, B - c.B, A - c.A}; }
  constexpr Color operator*(Color c) const { return {R * c.R, G * c.G, B * c.B, A * c.A}; }
  constexpr Color operator*(float f) const { return {R * f, G * f, B * f, A * f}; }
  bool operator==(const Color&) const = default;
};

}  // namespace engine
