/*
 * Wraps OpenSSL's digests and HMAC, throwing when a call fails. The two digests share DigestHex,
 * which turns the raw result into text with ToHex, while HmacSha256 returns raw bytes.
 */
#include "Platform/Core/Hash.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <array>
#include <cstdint>
#include <stdexcept>

namespace Platform {
namespace {

std::string DigestHex(const EVP_MD* md, std::string_view data) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int length = 0;
    if (EVP_Digest(data.data(), data.size(), digest.data(), &length, md, nullptr) != 1) {
        throw std::runtime_error("digest failed");
    }
    // Only the first `length` bytes belong to the digest: 32 for SHA-256, 16 for MD5.
    return ToHex(std::string_view(reinterpret_cast<const char*>(digest.data()), length));
}

}  // namespace

std::string ToHex(std::string_view bytes) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string out;
    out.reserve(bytes.size() * 2);
    for (const char c : bytes) {
        // Without the unsigned cast, a byte such as 0xE9 would be negative where char is signed
        // and index outside the table. As 233 it gives 'e', then '9'.
        out.push_back(digits[uint8_t(c) >> 4]);
        out.push_back(digits[uint8_t(c) & 0x0f]);
    }
    return out;
}

std::string Sha256Hex(std::string_view data) {
    return DigestHex(EVP_sha256(), data);
}

std::string Md5Hex(std::string_view data) {
    return DigestHex(EVP_md5(), data);
}

std::string HmacSha256(std::string_view key, std::string_view data) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> mac{};
    unsigned int length = 0;
    if (HMAC(EVP_sha256(), key.data(), int(key.size()), reinterpret_cast<const unsigned char*>(data.data()),
             data.size(), mac.data(), &length) == nullptr) {
        throw std::runtime_error("HMAC failed");
    }
    return std::string(reinterpret_cast<const char*>(mac.data()), length);
}

bool ConstantTimeEquals(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    // Empty texts are equal, and answering that here avoids passing on data pointers that may be
    // null.
    return a.empty() || CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace Platform
