#pragma once

namespace Platform::Ui {

// Padding of a layout group, in canvas units.
struct RectOffset {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;

    [[nodiscard]] constexpr int Horizontal() const { return left + right; }
    [[nodiscard]] constexpr int Vertical() const { return top + bottom; }
    friend constexpr bool operator==(const RectOffset&, const RectOffset&) = default;
};

}  // namespace Platform::Ui
