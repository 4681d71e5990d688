#pragma once

namespace Platform::Ui {

// Where a text (or a layout group's children) sits inside its rectangle.
enum class TextAnchor {
    UpperLeft = 0,
    UpperCenter = 1,
    UpperRight = 2,
    MiddleLeft = 3,
    MiddleCenter = 4,
    MiddleRight = 5,
    LowerLeft = 6,
    LowerCenter = 7,
    LowerRight = 8,
};

// 0 left, 0.5 centre, 1 right.
constexpr float HorizontalFactor(TextAnchor anchor) {
    return static_cast<float>(static_cast<int>(anchor) % 3) * 0.5F;
}
// 0 top, 0.5 middle, 1 bottom.
constexpr float VerticalFactor(TextAnchor anchor) {
    return static_cast<float>(static_cast<int>(anchor) / 3) * 0.5F;
}

enum class HorizontalWrapMode { Wrap = 0, Overflow = 1 };
enum class VerticalWrapMode { Truncate = 0, Overflow = 1 };

}  // namespace Platform::Ui
