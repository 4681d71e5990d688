#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Platform::Ui {

// A colour as four floats in 0..1 (straight, not premultiplied alpha).
struct Color {
    float r = 1.0F;
    float g = 1.0F;
    float b = 1.0F;
    float a = 1.0F;

    constexpr Color() = default;
    constexpr Color(float red, float green, float blue, float alpha = 1.0F)
        : r(red), g(green), b(blue), a(alpha) {}

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    static constexpr Color Grey() { return {0.5F, 0.5F, 0.5F, 1}; }
    static constexpr Color Red() { return {1, 0, 0, 1}; }

    // From 8-bit channels.
    static constexpr Color FromBytes(uint8_t red, uint8_t green, uint8_t blue, uint8_t alpha = 255) {
        return {red / 255.0F, green / 255.0F, blue / 255.0F, alpha / 255.0F};
    }
    // "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" or one of a few names ("red", "white", ...).
    static std::optional<Color> Parse(std::string_view text);
    // Linear blend; t is clamped to 0..1.
    static Color Lerp(const Color& from, const Color& to, float t);

    // "#RRGGBBAA".
    [[nodiscard]] std::string ToHex() const;
    // Channel as 0..255, rounded and clamped.
    [[nodiscard]] static uint8_t ToByte(float channel);

    [[nodiscard]] Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    friend constexpr Color operator*(const Color& x, const Color& y) {
        return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
    }
    friend constexpr bool operator==(const Color&, const Color&) = default;
};

}  // namespace Platform::Ui
