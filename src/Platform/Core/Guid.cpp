/*
 * Makes, reads, prints and hashes 16-byte identifiers whose bytes are kept in the order of their
 * hex digits in the text. Parse and ToString can therefore walk the array from front to back with
 * no byte swapping.
 */
#include "Platform/Core/Guid.h"

#include <random>

#include "Platform/Core/HexDigit.h"

namespace Platform {

Guid Guid::NewGuid() {
    // The OS entropy source: identifiers from different devices and runs must not collide.
    thread_local std::random_device device;
    Bytes bytes{};
    for (std::size_t i = 0; i < bytes.size(); i += 4) {
        const uint32_t word = device();
        for (std::size_t j = 0; j < 4; ++j) {
            bytes[i + j] = static_cast<uint8_t>(word >> (8 * j));
        }
    }
    // Keeps the low four random bits and forces the high ones, so 0xAB becomes 0x4B and the third
    // text group starts with 4.
    bytes[6] = static_cast<uint8_t>((bytes[6] & 0x0F) | 0x40);  // version 4
    // Forces the top two bits to 10: 0xFF becomes 0xBF, and the fourth group starts with 8, 9, a
    // or b.
    bytes[8] = static_cast<uint8_t>((bytes[8] & 0x3F) | 0x80);  // RFC 4122 variant
    return Guid(bytes);
}

std::optional<Guid> Guid::Parse(std::string_view text) {
    // The size test comes first because front() and back() need a non-empty text. At most one pair
    // of brackets is removed.
    if (text.size() >= 2 &&
        ((text.front() == '{' && text.back() == '}') || (text.front() == '(' && text.back() == ')'))) {
        text = text.substr(1, text.size() - 2);
    }
    const bool hyphenated = text.size() == 36;
    if (!hyphenated && text.size() != 32) {
        return std::nullopt;
    }
    Bytes bytes{};
    std::size_t out = 0;
    for (std::size_t i = 0; i < text.size();) {
        if (hyphenated && (i == 8 || i == 13 || i == 18 || i == 23)) {
            if (text[i] != '-') {
                return std::nullopt;
            }
            ++i;
            continue;
        }
        // Reading i + 1 stays in bounds, since the digits come in even runs: 8, 4, 4, 4 and 12
        // between hyphens, or 32 without them.
        const int high = HexDigitValue(text[i]);
        const int low = HexDigitValue(text[i + 1]);
        if (high < 0 || low < 0) {
            return std::nullopt;
        }
        bytes[out++] = static_cast<uint8_t>(high * 16 + low);
        i += 2;
    }
    return Guid(bytes);
}

std::string Guid::ToString() const {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string text;
    text.reserve(36);
    for (std::size_t i = 0; i < bytes_.size(); ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10) {
            text += '-';
        }
        text += kHex[bytes_[i] >> 4];
        text += kHex[bytes_[i] & 0x0F];
    }
    return text;
}

}  // namespace Platform

std::size_t std::hash<Platform::Guid>::operator()(const Platform::Guid& guid) const noexcept {
    // FNV-1a over the bytes.
    uint64_t hash = 14695981039346656037ULL;
    for (const uint8_t byte : guid.ToBytes()) {
        hash = (hash ^ byte) * 1099511628211ULL;
    }
    return static_cast<std::size_t>(hash);
}
