/*
 * Converts colours between text, bytes and floats, and blends them. Parse reduces a hex string to
 * four bytes for FromBytes, and ToHex goes back through ToByte, so text written by ToHex parses to
 * the same bytes. Text that can't be parsed gives nullopt, not a default colour.
 */
#include "Platform/Ui/Color.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

#include "Platform/Core/HexDigit.h"

namespace Platform::Ui {
namespace {

struct NamedColor {
    std::string_view name;
    Color color;
};

constexpr std::array kNamed{
    NamedColor{"white", Color::White()},
    NamedColor{"black", Color::Black()},
    NamedColor{"red", Color::Red()},
    NamedColor{"green", Color(0, 1, 0, 1)},
    NamedColor{"blue", Color(0, 0, 1, 1)},
    NamedColor{"yellow", Color(1, 0.92F, 0.016F, 1)},
    NamedColor{"orange", Color(1, 0.5F, 0, 1)},
    NamedColor{"purple", Color(0.63F, 0.13F, 0.94F, 1)},
    NamedColor{"grey", Color::Grey()},
    NamedColor{"gray", Color::Grey()},
    NamedColor{"clear", Color::Clear()},
};

}  // namespace

std::optional<Color> Color::Parse(std::string_view text) {
    // front() below needs at least one character.
    if (text.empty()) {
        return std::nullopt;
    }
    if (text.front() != '#') {
        for (const auto& named : kNamed) {
            // The spelling must match exactly: "red" is found, "Red" is not.
            if (named.name == text) {
                return named.color;
            }
        }
        return std::nullopt;
    }
    const std::string_view hex = text.substr(1);
    std::array<int, 8> digits{};
    // Checking the length before the loop also keeps it within the eight slots of digits.
    if (hex.size() != 3 && hex.size() != 4 && hex.size() != 6 && hex.size() != 8) {
        return std::nullopt;
    }
    for (std::size_t i = 0; i < hex.size(); ++i) {
        digits[i] = HexDigitValue(hex[i]);
        if (digits[i] < 0) {
            return std::nullopt;
        }
    }
    // Alpha starts at 255, so the forms without alpha digits come out opaque.
    std::array<int, 4> bytes{0, 0, 0, 255};
    if (hex.size() <= 4) {
        for (std::size_t i = 0; i < hex.size(); ++i) {
            // Multiplying by 17 repeats the digit, as the short form means: F gives 15 * 17 = 255,
            // and 8 gives 136, the same as "88".
            bytes[i] = digits[i] * 17;
        }
    } else {
        for (std::size_t i = 0; i < hex.size() / 2; ++i) {
            // Two digits make one byte, high digit first: "80" gives 8 * 16 + 0 = 128.
            bytes[i] = digits[2 * i] * 16 + digits[2 * i + 1];
        }
    }
    return FromBytes(static_cast<uint8_t>(bytes[0]), static_cast<uint8_t>(bytes[1]),
                     static_cast<uint8_t>(bytes[2]), static_cast<uint8_t>(bytes[3]));
}

Color Color::Lerp(const Color& from, const Color& to, float t) {
    t = std::clamp(t, 0.0F, 1.0F);
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
}

uint8_t Color::ToByte(float channel) {
    // Written as a negated comparison so that NaN also ends up as 0 and never reaches lround.
    if (!(channel > 0.0F)) {
        return 0;
    }
    // Halves round up: 0.5 gives 127.5, stored as 128.
    return static_cast<uint8_t>(std::lround(std::min(channel, 1.0F) * 255.0F));
}

std::string Color::ToHex() const {
    // Nine characters and the terminating zero.
    std::array<char, 10> buffer{};
    std::snprintf(buffer.data(), buffer.size(), "#%02X%02X%02X%02X", ToByte(r), ToByte(g), ToByte(b),
                  ToByte(a));
    return buffer.data();
}

}  // namespace Platform::Ui
