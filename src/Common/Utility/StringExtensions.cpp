/*
 * Recognises white space in UTF-8 text and builds the blank test, the trimming and the option
 * filters on that. One helper measures the white-space character at a byte position, and the
 * callers step by that length, so a multi-byte space is taken whole or not at all.
 */
#include "Common/Utility/StringExtensions.h"

#include <cstdint>

namespace Tarnwick::Utility {

namespace {

// The white-space code points outside ASCII, as UTF-8 decodes them.
bool IsUnicodeSpace(uint32_t codePoint) {
    return codePoint == 0x85 || codePoint == 0xA0 || codePoint == 0x1680 ||
           (codePoint >= 0x2000 && codePoint <= 0x200A) || codePoint == 0x2028 || codePoint == 0x2029 ||
           codePoint == 0x202F || codePoint == 0x205F || codePoint == 0x3000;
}

bool IsAsciiSpace(unsigned char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// The byte length of the white-space character at `i`; 0 when there is none there.
std::size_t SpaceLength(std::string_view text, std::size_t i) {
    // Where char is signed, a byte from 0x80 up would be negative and pass the ASCII test without
    // this cast.
    const auto lead = static_cast<unsigned char>(text[i]);
    if (lead < 0x80) {
        return IsAsciiSpace(lead) ? 1 : 0;
    }
    std::size_t length = 0;
    uint32_t codePoint = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        codePoint = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        codePoint = lead & 0x0F;
    } else {
        return 0;  // four-byte characters and broken sequences are not spaces
    }
    // A character cut off by the end of the text is no space, and the loop below must not read
    // past the end.
    if (i + length > text.size()) {
        return 0;
    }
    for (std::size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(text[i + k]);
        if ((next & 0xC0) != 0x80) {
            return 0;
        }
        // Each continuation byte adds six bits: E3 80 80 starts as 3, becomes 0xC0, then 0x3000,
        // which is a space of length 3.
        codePoint = (codePoint << 6) | (next & 0x3F);
    }
    return IsUnicodeSpace(codePoint) ? length : 0;
}

}  // namespace

// Empty text never enters the loop and counts as blank.
bool IsNullOrWhiteSpace(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = SpaceLength(text, i);
        if (length == 0) {
            return false;
        }
        i += length;
    }
    return true;
}

// The result is a view into the caller's characters and is valid only as long as they are.
std::string_view Trim(std::string_view text) {
    std::size_t begin = 0;
    while (begin < text.size()) {
        const std::size_t length = SpaceLength(text, begin);
        if (length == 0) {
            break;
        }
        begin += length;
    }
    std::size_t end = text.size();
    while (end > begin) {
        // The last character starts after its continuation bytes.
        std::size_t last = end - 1;
        while (last > begin && (static_cast<unsigned char>(text[last]) & 0xC0) == 0x80) {
            --last;
        }
        // The space must reach exactly to `end`. For "a" followed by E3 80 80, `last` goes back
        // from 3 to 1, the length 3 equals 4 - 1, and `end` becomes 1. A stray continuation byte
        // after a blank gives 1 against 2, so both are kept.
        if (SpaceLength(text, last) != end - last) {
            break;
        }
        end = last;
    }
    return text.substr(begin, end - begin);
}

Common::Option<std::string> FilterNullOrWhiteSpace(const char* text) {
    // A string_view must not be built from a null pointer, so null is answered first.
    if (text == nullptr) {
        return {};
    }
    return FilterNullOrWhiteSpace(std::string_view(text));
}

Common::Option<std::string> FilterNullOrWhiteSpace(std::string_view text) {
    if (IsNullOrWhiteSpace(text)) {
        return {};
    }
    return std::string(text);
}

Common::Option<std::string> FilterNullOrWhiteSpace(const std::string& text) {
    if (IsNullOrWhiteSpace(text)) {
        return {};
    }
    return text;
}

Common::Option<std::string> FilterNullOrWhiteSpace(const Common::Option<std::string>& text) {
    return text.Filter([](const std::string& value) { return !IsNullOrWhiteSpace(value); });
}

}  // namespace Tarnwick::Utility
