#pragma once

#include <string>
#include <string_view>

// Digests and message authentication (OpenSSL underneath).
namespace Platform {

// Two lower-case hex digits a byte.
std::string ToHex(std::string_view bytes);
// Lower-case hex digests.
std::string Sha256Hex(std::string_view data);
std::string Md5Hex(std::string_view data);
// The raw 32-byte HMAC-SHA256 of `data` under `key`.
std::string HmacSha256(std::string_view key, std::string_view data);
// Compares in time independent of where the texts differ, so secrets and signatures cannot be guessed byte
// by byte.
bool ConstantTimeEquals(std::string_view a, std::string_view b);

}  // namespace Platform
