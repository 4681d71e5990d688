/*
 * Keeps a corner and a size as plain floats and derives the other edges, the centre and the hit
 * test from them on demand, so a changed field shows at once in later answers.
 */
#pragma once

#include "Platform/Engine/Vector2.h"

namespace Platform::Engine {

// An axis-aligned rectangle: position of its minimum corner and its size (bottom-left origin, y up).
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    constexpr Rect() = default;
    constexpr Rect(float xValue, float yValue, float w, float h)
        : x(xValue), y(yValue), width(w), height(h) {}

    // Stores the differences as the size: corners (2, 3) and (10, 7) give width 8 and height 4.
    static constexpr Rect MinMax(float xMin, float yMin, float xMax, float yMax) {
        return {xMin, yMin, xMax - xMin, yMax - yMin};
    }

    [[nodiscard]] constexpr float XMin() const { return x; }
    [[nodiscard]] constexpr float YMin() const { return y; }
    [[nodiscard]] constexpr float XMax() const { return x + width; }
    [[nodiscard]] constexpr float YMax() const { return y + height; }
    [[nodiscard]] constexpr Vector2 Position() const { return {x, y}; }
    [[nodiscard]] constexpr Vector2 Size() const { return {width, height}; }
    [[nodiscard]] constexpr Vector2 Center() const { return {x + width / 2, y + height / 2}; }
    // Minimum edges inclusive, maximum edges exclusive.
    [[nodiscard]] constexpr bool Contains(Vector2 p) const {
        // With x 0 and width 10, x 10 is outside and belongs to the neighbour starting there. Zero
        // width or height contains nothing.
        return p.x >= XMin() && p.x < XMax() && p.y >= YMin() && p.y < YMax();
    }

    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace Platform::Engine
