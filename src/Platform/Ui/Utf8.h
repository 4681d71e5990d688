#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace Platform::Ui {

// Small UTF-8 helpers for text layout and input; invalid bytes count as one character each.
class Utf8 {
public:
    // Length in bytes of the character starting at text[offset] (1 for an invalid or cut-off byte).
    static std::size_t CharLength(std::string_view text, std::size_t offset);
    // Byte offset of the character before offset (0 at the start).
    static std::size_t PreviousOffset(std::string_view text, std::size_t offset);
    static std::size_t CountChars(std::string_view text);
    // The first maxChars characters.
    static std::string_view Prefix(std::string_view text, std::size_t maxChars);
    static uint32_t DecodeAt(std::string_view text, std::size_t offset);
    static void Append(std::string& out, uint32_t codePoint);
};

}  // namespace Platform::Ui
