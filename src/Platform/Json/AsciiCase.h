/*
 * Compares strings without regard to the case of A to Z, independently of the locale; other bytes,
 * including those of UTF-8 letters, must match exactly.
 */
#pragma once

#include <cstddef>
#include <string_view>

namespace Platform::Json {

constexpr char ToLowerAscii(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

constexpr bool EqualsIgnoreAsciiCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (ToLowerAscii(a[i]) != ToLowerAscii(b[i])) {
            return false;
        }
    }
    return true;
}

}  // namespace Platform::Json
