#include "server/TextRules.h"

#include <algorithm>
#include <cctype>
#include <cstdint>

namespace Quillmoor::Server::TextRules {
namespace {

// Length of the UTF-8 sequence a lead byte starts; 0 for a byte that cannot lead.
size_t SequenceLength(uint8_t lead) {
    if (lead < 0x80) {
        return 1;
    }
    if ((lead & 0xe0) == 0xc0) {
        return 2;
    }
    if ((lead & 0xf0) == 0xe0) {
        return 3;
    }
    if ((lead & 0xf8) == 0xf0) {
        return 4;
    }
    return 0;
}

template <class F>
void ForEachCodePoint(std::string_view text, F&& visit) {
    size_t i = 0;
    while (i < text.size()) {
        const size_t length = SequenceLength(uint8_t(text[i]));
        if (length == 0 || i + length > text.size()) {
            visit(uint32_t(0xfffd), false);
            ++i;
            continue;
        }
        uint32_t cp = length == 1 ? uint8_t(text[i]) : uint8_t(text[i]) & (0x7f >> length);
        bool valid = true;
        for (size_t k = 1; k < length; ++k) {
            const uint8_t next = uint8_t(text[i + k]);
            if ((next & 0xc0) != 0x80) {
                valid = false;
                break;
            }
            cp = (cp << 6) | (next & 0x3f);
        }
        if (!valid) {
            visit(uint32_t(0xfffd), false);
            ++i;
            continue;
        }
        visit(cp, true);
        i += length;
    }
}

}  // namespace

size_t CodePointCount(std::string_view utf8) {
    size_t count = 0;
    ForEachCodePoint(utf8, [&](uint32_t, bool) { ++count; });
    return count;
}

size_t Utf16Length(std::string_view utf8) {
    size_t count = 0;
    ForEachCodePoint(utf8, [&](uint32_t cp, bool) { count += cp >= 0x10000 ? 2 : 1; });
    return count;
}

bool HasControlCharacters(std::string_view utf8) {
    bool found = false;
    ForEachCodePoint(utf8, [&](uint32_t cp, bool) { found = found || cp < 0x20 || cp == 0x7f; });
    return found;
}

bool IsValidUtf8(std::string_view text) {
    bool valid = true;
    ForEachCodePoint(text, [&](uint32_t, bool ok) { valid = valid && ok; });
    return valid;
}

std::string Lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return out;
}

}  // namespace Quillmoor::Server::TextRules
