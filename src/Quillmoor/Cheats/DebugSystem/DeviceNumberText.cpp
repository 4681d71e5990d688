/*
 * Converts floats to text and back with std::to_chars and std::from_chars, which use a point
 * whatever the locale. Format swaps that point for the device's decimal mark, and Parse swaps it
 * back before reading. The mark is looked up once and then kept.
 */
#include "Quillmoor/Cheats/DebugSystem/DeviceNumberText.h"

#include <array>
#include <charconv>
#include <cmath>
#include <locale>
#include <stdexcept>
#include <system_error>

namespace Tarnwick::DebugSystem {

namespace {

char DecimalMark() {
    static const char mark = [] {
        try {
            return std::use_facet<std::numpunct<char>>(std::locale("")).decimal_point();
        } catch (const std::runtime_error&) {
            // A locale the environment names but the system lacks: the neutral mark.
            return '.';
        }
    }();
    return mark;
}

}  // namespace

std::string DeviceNumberText::Format(float value) {
    std::array<char, 64> buffer{};
    const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    // If the conversion fails, both ends of the range are the buffer's start and the text is
    // empty.
    std::string text(buffer.data(), error == std::errc() ? end : buffer.data());
    for (char& c : text) {
        if (c == '.') {
            c = DecimalMark();
        }
    }
    return text;
}

std::optional<float> DeviceNumberText::Parse(std::string_view text) {
    while (!text.empty() && text.front() == ' ') {
        text.remove_prefix(1);
    }
    while (!text.empty() && text.back() == ' ') {
        text.remove_suffix(1);
    }
    if (text.empty()) {
        return std::nullopt;
    }
    std::string neutral(text);
    for (char& c : neutral) {
        if (c == DecimalMark()) {
            c = '.';
        } else if (c == '.') {
            // Reached only when the mark is not a point. With a comma as the mark, "1,5" reads as
            // 1.5 and "1.5" is refused.
            return std::nullopt;
        }
    }
    const char* first = neutral.data();
    // from_chars does not accept a leading plus. Reading the first character is valid because
    // empty text has already returned.
    if (*first == '+') {
        ++first;
    }
    float value = 0;
    const char* last = neutral.data() + neutral.size();
    const auto [end, error] = std::from_chars(first, last, value, std::chars_format::general);
    // Stopping before the end refuses text such as "12x". The finite check is needed because
    // from_chars also reads "inf" and "nan" as numbers.
    if (error != std::errc() || end != last || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

}  // namespace Tarnwick::DebugSystem
