/*
 * Provides a small value type for 2D arithmetic, passed by value and usable in constant
 * expressions except where a square root is needed. The compound operators are built on the binary
 * ones, so a change to + or - carries over to += and -=.
 */
#pragma once

#include <cmath>

namespace Platform::Engine {

// A 2D point or direction. Screen and canvas coordinates have their origin at the bottom-left, y up.
struct Vector2 {
    float x = 0;
    float y = 0;

    constexpr Vector2() = default;
    constexpr Vector2(float xValue, float yValue) : x(xValue), y(yValue) {}

    static constexpr Vector2 Zero() { return {0, 0}; }
    static constexpr Vector2 One() { return {1, 1}; }

    [[nodiscard]] float Magnitude() const { return std::sqrt(x * x + y * y); }
    [[nodiscard]] constexpr float SqrMagnitude() const { return x * x + y * y; }
    // (3, 4) has length 5 and becomes (0.6, 0.8). Lengths up to 1e-5 give the zero vector, so
    // callers must not count on a unit result.
    [[nodiscard]] Vector2 Normalized() const {
        const float length = Magnitude();
        return length > 1e-5f ? Vector2{x / length, y / length} : Zero();
    }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).Magnitude(); }
    static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    // t is clamped to 0..1.
    static constexpr Vector2 Lerp(Vector2 a, Vector2 b, float t) {
        // From (0, 10) to (4, 20), t = 0.25 gives (1, 12.5), and t = 2 gives the end point.
        t = t < 0 ? 0 : (t > 1 ? 1 : t);
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }

    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vector2& operator+=(Vector2 o) { return *this = *this + o; }
    constexpr Vector2& operator-=(Vector2 o) { return *this = *this - o; }
    constexpr Vector2& operator*=(float s) { return *this = *this * s; }
    friend constexpr Vector2 operator*(float s, Vector2 v) { return v * s; }
    // Compares components exactly, without a tolerance, so computed values that differ by rounding
    // are unequal.
    friend constexpr bool operator==(Vector2, Vector2) = default;
};

}  // namespace Platform::Engine
