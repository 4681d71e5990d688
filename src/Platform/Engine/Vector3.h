/*
 * Extends the 2D arithmetic with a z component, which takes part in lengths, scaling,
 * interpolation and equality. Going from 2D to 3D must be written out, and going back through XY()
 * drops z, so a round trip resets it to 0.
 */
#pragma once

#include <cmath>

#include "Platform/Engine/Vector2.h"

namespace Platform::Engine {

// A 3D point or direction; the UI uses x and y, z only orders nothing and is carried along.
struct Vector3 {
    float x = 0;
    float y = 0;
    float z = 0;

    constexpr Vector3() = default;
    // z may be left out, so {x, y} makes a vector in the z = 0 plane.
    constexpr Vector3(float xValue, float yValue, float zValue = 0) : x(xValue), y(yValue), z(zValue) {}
    // Explicit, so that a 2D value does not silently turn into a 3D one with z = 0.
    constexpr explicit Vector3(Vector2 v) : x(v.x), y(v.y) {}

    static constexpr Vector3 Zero() { return {0, 0, 0}; }
    static constexpr Vector3 One() { return {1, 1, 1}; }

    [[nodiscard]] constexpr Vector2 XY() const { return {x, y}; }
    [[nodiscard]] float Magnitude() const { return std::sqrt(x * x + y * y + z * z); }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).Magnitude(); }
    static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static constexpr Vector3 Lerp(Vector3 a, Vector3 b, float t) {
        // Clamping keeps the result between a and b; t = -1 gives a.
        t = t < 0 ? 0 : (t > 1 ? 1 : t);
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
    }

    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr Vector3& operator+=(Vector3 o) { return *this = *this + o; }
    constexpr Vector3& operator-=(Vector3 o) { return *this = *this - o; }
    friend constexpr Vector3 operator*(float s, Vector3 v) { return v * s; }
    // Two vectors that differ only in z are unequal.
    friend constexpr bool operator==(Vector3, Vector3) = default;
};

}  // namespace Platform::Engine
