/*
 * Turns each three bytes into four 6-bit symbols and back. One encoder and one decoder serve both
 * spellings; the public functions only choose the alphabet and whether padding is written or
 * required. Decoding is strict and gives nullopt for a bad length, a foreign symbol or stray bits.
 */
#include "Platform/Core/Base64.h"

#include <cstdint>

namespace Platform {
namespace {

constexpr std::string_view kBase64 = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
// A symbol's position is its value; the two alphabets differ only at 62 and 63.
constexpr std::string_view kBase64Url = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";

std::string Encode(std::string_view data, std::string_view alphabet, bool pad) {
    std::string out;
    // Rounds up to whole groups: 4 bytes reserve 8 symbols.
    out.reserve((data.size() + 2) / 3 * 4);
    size_t i = 0;
    for (; i + 2 < data.size(); i += 3) {
        // The uint8_t casts stop a signed char from spreading its sign over the other bytes. "Man"
        // gives 19, 22, 5, 46, hence "TWFu".
        const uint32_t n = (uint32_t(uint8_t(data[i])) << 16) | (uint32_t(uint8_t(data[i + 1])) << 8) |
                           uint32_t(uint8_t(data[i + 2]));
        out.push_back(alphabet[(n >> 18) & 63]);
        out.push_back(alphabet[(n >> 12) & 63]);
        out.push_back(alphabet[(n >> 6) & 63]);
        out.push_back(alphabet[n & 63]);
    }
    const size_t rest = data.size() - i;
    // One leftover byte makes two symbols, two make three, with the unused low bits zero as Decode
    // demands: "M" becomes "TQ==".
    if (rest > 0) {
        uint32_t n = uint32_t(uint8_t(data[i])) << 16;
        if (rest == 2) {
            n |= uint32_t(uint8_t(data[i + 1])) << 8;
        }
        out.push_back(alphabet[(n >> 18) & 63]);
        out.push_back(alphabet[(n >> 12) & 63]);
        if (rest == 2) {
            out.push_back(alphabet[(n >> 6) & 63]);
        }
        if (pad) {
            out.append(rest == 1 ? "==" : "=");
        }
    }
    return out;
}

std::optional<std::string> Decode(std::string_view text, std::string_view alphabet, bool padded) {
    if (padded) {
        if (text.size() % 4 != 0) {
            return std::nullopt;
        }
        size_t padding = 0;
        // At most two are stripped; any further '=' fails the alphabet lookup.
        while (padding < 2 && !text.empty() && text.back() == '=') {
            text.remove_suffix(1);
            ++padding;
        }
    }
    // A single leftover symbol carries 6 bits, too few for a byte.
    if (text.size() % 4 == 1) {
        return std::nullopt;
    }
    std::string out;
    out.reserve(text.size() * 3 / 4);
    uint32_t buffer = 0;
    int bits = 0;
    for (const char c : text) {
        const size_t value = alphabet.find(c);
        if (value == std::string_view::npos) {
            return std::nullopt;
        }
        // Bits already written stay above the pending ones and shift out harmlessly. "TQ" ends as
        // 1232 with 4 bits left: 1232 >> 4 is 77, 'M', and the rest is 0; "TR" leaves 1 and is
        // refused.
        buffer = (buffer << 6) | uint32_t(value);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out.push_back(char((buffer >> bits) & 0xff));
        }
    }
    // Only the canonical spelling is accepted: leftover bits must be zero, so no two texts decode alike.
    if ((buffer & ((1u << bits) - 1)) != 0) {
        return std::nullopt;
    }
    return out;
}

}  // namespace

std::string Base64Encode(std::string_view data) {
    return Encode(data, kBase64, true);
}

std::optional<std::string> Base64Decode(std::string_view text) {
    return Decode(text, kBase64, true);
}

std::string Base64UrlEncode(std::string_view data) {
    return Encode(data, kBase64Url, false);
}

std::optional<std::string> Base64UrlDecode(std::string_view text) {
    return Decode(text, kBase64Url, false);
}

}  // namespace Platform
