/*
 * Measures, inspects and trims UTF-8 text for input checks. Counting, validation and character
 * searches share one walk, ForEachCodePoint, which hands each decoded code point to a callback and
 * reports malformed input as U+FFFD with a false flag. TrimSpaces decodes single code points at
 * either end through Decode, which reuses that walk. Lowering works on bare bytes and decodes
 * nothing. No state is kept between calls.
 */
#include "server/TextRules.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <iterator>
#include <optional>
#include <utility>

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

// Calls `visit(cp, valid)` in text order. A malformed sequence costs one visit and one byte, so
// the walk resumes at the very next byte and a good character behind a broken lead is still seen:
// E2 41 gives U+FFFD, then 'A'.
template <class F>
void ForEachCodePoint(std::string_view text, F&& visit) {
    size_t i = 0;
    while (i < text.size()) {
        const size_t length = SequenceLength(uint8_t(text[i]));
        // The length test also keeps the loop below from reading past the end when the text stops
        // in mid-sequence.
        if (length == 0 || i + length > text.size()) {
            visit(uint32_t(0xfffd), false);
            ++i;
            continue;
        }
        // The shift leaves just the lead's payload bits: 0x1f, 0x0f or 0x07 for lengths 2, 3 and
        // 4. Each continuation byte then adds six bits, so E2 82 AC becomes 0x2, 0x82 and finally
        // 0x20AC.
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

// Unicode's format characters (general category Cf).
bool IsFormatCharacter(uint32_t cp) {
    // Both ends of a range are included; a lone character is written as a range of one.
    static constexpr std::pair<uint32_t, uint32_t> ranges[] = {
        {0x00ad, 0x00ad},   {0x0600, 0x0605},   {0x061c, 0x061c},   {0x06dd, 0x06dd},   {0x070f, 0x070f},
        {0x0890, 0x0891},   {0x08e2, 0x08e2},   {0x180e, 0x180e},   {0x200b, 0x200f},   {0x202a, 0x202e},
        {0x2060, 0x2064},   {0x2066, 0x206f},   {0xfeff, 0xfeff},   {0xfff9, 0xfffb},   {0x110bd, 0x110bd},
        {0x110cd, 0x110cd}, {0x13430, 0x1343f}, {0x1bca0, 0x1bca3}, {0x1d173, 0x1d17a}, {0xe0001, 0xe0001},
        {0xe0020, 0xe007f},
    };
    return std::any_of(std::begin(ranges), std::end(ranges),
                       [cp](const auto& range) { return cp >= range.first && cp <= range.second; });
}

bool IsSpaceSeparator(uint32_t cp) {
    return cp == 0x20 || cp == 0xa0 || cp == 0x1680 || (cp >= 0x2000 && cp <= 0x200a) || cp == 0x202f ||
           cp == 0x205f || cp == 0x3000;
}

// The code point at the start of `text` and its length in bytes; none for a stray byte.
std::optional<std::pair<uint32_t, size_t>> Decode(std::string_view text) {
    const size_t length = text.empty() ? 0 : SequenceLength(uint8_t(text[0]));
    if (length == 0 || length > text.size()) {
        return std::nullopt;
    }
    std::optional<std::pair<uint32_t, size_t>> first;
    bool whole = true;
    ForEachCodePoint(text.substr(0, length), [&](uint32_t cp, bool valid) {
        // A broken sequence shows up as an invalid visit or a second one, and either makes the
        // result empty.
        whole = whole && valid && !first;
        first = {cp, length};
    });
    return whole ? first : std::nullopt;
}

}  // namespace

size_t CodePointCount(std::string_view utf8) {
    size_t count = 0;
    ForEachCodePoint(utf8, [&](uint32_t, bool) { ++count; });
    return count;
}

size_t Utf16Length(std::string_view utf8) {
    size_t count = 0;
    // Code points from 0x10000 up take a surrogate pair, hence two units; a malformed byte counts
    // as one.
    ForEachCodePoint(utf8, [&](uint32_t cp, bool) { count += cp >= 0x10000 ? 2 : 1; });
    return count;
}

bool HasControlCharacters(std::string_view utf8) {
    bool found = false;
    // Malformed bytes arrive here as U+FFFD and so do not count as control characters, unlike in
    // HasHiddenCharacters.
    ForEachCodePoint(utf8, [&](uint32_t cp, bool) { found = found || cp < 0x20 || cp == 0x7f; });
    return found;
}

bool HasHiddenCharacters(std::string_view utf8) {
    bool found = false;
    ForEachCodePoint(utf8, [&](uint32_t cp, bool valid) {
        found = found || !valid || cp < 0x20 || (cp >= 0x7f && cp <= 0x9f) || cp == 0x2028 || cp == 0x2029 ||
                IsFormatCharacter(cp);
    });
    return found;
}

// The result is a view into the caller's text and must not outlive it. Tabs and line breaks are
// not space separators and stay.
std::string_view TrimSpaces(std::string_view utf8) {
    while (!utf8.empty()) {
        const auto first = Decode(utf8);
        if (!first || !IsSpaceSeparator(first->first)) {
            break;
        }
        utf8.remove_prefix(first->second);
    }
    while (!utf8.empty()) {
        // The last code point starts at the last byte that is not a continuation byte.
        size_t start = utf8.size() - 1;
        // Steps back over at most three continuation bytes, the most a four-byte sequence has. For
        // a final E3 80 80 it stops at E3, and Decode yields U+3000.
        while (start > 0 && utf8.size() - start < 4 && (uint8_t(utf8[start]) & 0xc0) == 0x80) {
            --start;
        }
        const auto last = Decode(utf8.substr(start));
        // The sequence must end exactly at the end of the text. In 20 80 the space decodes as one
        // byte of two, so trimming stops and the stray byte stays.
        if (!last || start + last->second != utf8.size() || !IsSpaceSeparator(last->first)) {
            break;
        }
        utf8.remove_suffix(last->second);
    }
    return utf8;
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
