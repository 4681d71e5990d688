#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// Hashes, signatures and encodings the game server needs (OpenSSL underneath).
namespace Quillmoor::Server::Crypto {

std::string Sha256Hex(std::string_view data);
std::string Md5Hex(std::string_view data);
// Raw 32-byte HMAC-SHA256 of `data` under `key`.
std::string HmacSha256(std::string_view key, std::string_view data);
std::string RandomBytes(size_t count);
std::string RandomHex(size_t byteCount);
// A random (version 4) UUID in its 36-character lower-case form.
std::string NewUuid();
bool IsUuid(std::string_view text);

std::string Base64UrlEncode(std::string_view data);
std::optional<std::string> Base64UrlDecode(std::string_view text);
std::string Base64Encode(std::string_view data);
std::optional<std::string> Base64Decode(std::string_view text);

// Compares in time independent of where the texts differ, so secrets cannot be guessed byte by byte.
bool ConstantTimeEquals(std::string_view a, std::string_view b);

}  // namespace Quillmoor::Server::Crypto
