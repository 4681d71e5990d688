/*
 * Steps through UTF-8 text by character, with CharLength as the common base: the counting, prefix
 * and decoding functions rely on its lengths, and PreviousOffset uses it to confirm a step back.
 * Malformed input never fails; it advances one byte at a time.
 */
#include "Platform/Ui/Utf8.h"

namespace Platform::Ui {

std::size_t Utf8::CharLength(std::string_view text, std::size_t offset) {
    // Zero occurs just at or past the end, so loops that add this length must test the offset
    // first or they would not advance.
    if (offset >= text.size()) {
        return 0;
    }
    const auto lead = static_cast<unsigned char>(text[offset]);
    std::size_t length = 1;
    // The lead byte's high bits give the length: 0xC3 & 0xE0 is 0xC0, so two bytes.
    if ((lead & 0xE0U) == 0xC0U) {
        length = 2;
    } else if ((lead & 0xF0U) == 0xE0U) {
        length = 3;
    } else if ((lead & 0xF8U) == 0xF0U) {
        length = 4;
    }
    if (offset + length > text.size()) {
        return 1;
    }
    for (std::size_t i = 1; i < length; ++i) {
        if ((static_cast<unsigned char>(text[offset + i]) & 0xC0U) != 0x80U) {
            return 1;
        }
    }
    return length;
}

std::size_t Utf8::PreviousOffset(std::string_view text, std::size_t offset) {
    if (offset == 0 || text.empty()) {
        return 0;
    }
    offset = offset > text.size() ? text.size() : offset;
    std::size_t start = offset - 1;
    // Goes back over continuation bytes, to at most four bytes before the offset.
    while (start > 0 && (static_cast<unsigned char>(text[start]) & 0xC0U) == 0x80U && offset - start < 4) {
        --start;
    }
    // The character found must end exactly at the offset. For "a" followed by a stray 0x80, offset
    // 2 leads back to 0, but the length there is 1, so the stray byte counts alone and the result
    // is 1.
    return start + CharLength(text, start) == offset ? start : offset - 1;
}

std::size_t Utf8::CountChars(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size(); i += CharLength(text, i)) {
        ++count;
    }
    return count;
}

std::string_view Utf8::Prefix(std::string_view text, std::size_t maxChars) {
    std::size_t i = 0;
    for (std::size_t n = 0; n < maxChars && i < text.size(); ++n) {
        i += CharLength(text, i);
    }
    // A view into the given text, cut between characters.
    return text.substr(0, i);
}

uint32_t Utf8::DecodeAt(std::string_view text, std::size_t offset) {
    const std::size_t length = CharLength(text, offset);
    if (length == 0) {
        return 0;
    }
    const auto byte = [&](std::size_t i) {
        return static_cast<uint32_t>(static_cast<unsigned char>(text[offset + i]));
    };
    switch (length) {
        case 2:
            return ((byte(0) & 0x1FU) << 6U) | (byte(1) & 0x3FU);
        case 3:
            // E2 82 AC gives 0x2000 | 0x80 | 0x2C = 0x20AC.
            return ((byte(0) & 0x0FU) << 12U) | ((byte(1) & 0x3FU) << 6U) | (byte(2) & 0x3FU);
        case 4:
            return ((byte(0) & 0x07U) << 18U) | ((byte(1) & 0x3FU) << 12U) | ((byte(2) & 0x3FU) << 6U) |
                   (byte(3) & 0x3FU);
        default:
            // An invalid byte comes back as its own value.
            return byte(0);
    }
}

// Picks the shortest form: 0xE9 becomes C3 A9. Values from 0x110000 up append nothing.
void Utf8::Append(std::string& out, uint32_t cp) {
    if (cp < 0x80U) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800U) {
        out.push_back(static_cast<char>(0xC0U | (cp >> 6U)));
        out.push_back(static_cast<char>(0x80U | (cp & 0x3FU)));
    } else if (cp < 0x10000U) {
        out.push_back(static_cast<char>(0xE0U | (cp >> 12U)));
        out.push_back(static_cast<char>(0x80U | ((cp >> 6U) & 0x3FU)));
        out.push_back(static_cast<char>(0x80U | (cp & 0x3FU)));
    } else if (cp < 0x110000U) {
        out.push_back(static_cast<char>(0xF0U | (cp >> 18U)));
        out.push_back(static_cast<char>(0x80U | ((cp >> 12U) & 0x3FU)));
        out.push_back(static_cast<char>(0x80U | ((cp >> 6U) & 0x3FU)));
        out.push_back(static_cast<char>(0x80U | (cp & 0x3FU)));
    }
}

}  // namespace Platform::Ui
