#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Randomness the game server needs for secrets and ids (OpenSSL underneath). Digests and encodings are the
// platform's (Platform/Core/Hash.h, Base64.h).
namespace Quillmoor::Server::Crypto {

std::string RandomBytes(size_t count);
std::string RandomHex(size_t byteCount);
// A random (version 4) UUID in its 36-character lower-case form.
std::string NewUuid();
bool IsUuid(std::string_view text);

}  // namespace Quillmoor::Server::Crypto
