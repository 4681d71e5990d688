/*
 * Draws bytes from OpenSSL's random generator and shapes them into hex strings and UUIDs, next to
 * a format check for UUID text.
 */
#include "server/Crypto.h"

#include <openssl/rand.h>

#include <stdexcept>

#include "Platform/Core/Hash.h"

namespace Quillmoor::Server::Crypto {

std::string RandomBytes(size_t count) {
    std::string out(count, '\0');
    // A count of zero skips the generator and gives an empty string; a failed draw throws, so the
    // zero-filled buffer is not handed out as random.
    if (count > 0 && RAND_bytes(reinterpret_cast<unsigned char*>(out.data()), int(count)) != 1) {
        throw std::runtime_error("no random bytes available");
    }
    return out;
}

std::string RandomHex(size_t byteCount) {
    const std::string bytes = RandomBytes(byteCount);
    return Platform::ToHex(bytes);
}

std::string NewUuid() {
    std::string bytes = RandomBytes(16);
    // Byte 6 carries the version in its top four bits and byte 8 the variant in its top two: 0xff
    // becomes 0x4f and 0xbf.
    bytes[6] = char((uint8_t(bytes[6]) & 0x0f) | 0x40);
    bytes[8] = char((uint8_t(bytes[8]) & 0x3f) | 0x80);
    const std::string hex = Platform::ToHex(bytes);
    return hex.substr(0, 8) + "-" + hex.substr(8, 4) + "-" + hex.substr(12, 4) + "-" + hex.substr(16, 4) +
           "-" + hex.substr(20);
}

bool IsUuid(std::string_view text) {
    if (text.size() != 36) {
        return false;
    }
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (i == 8 || i == 13 || i == 18 || i == 23) {
            if (c != '-') {
                return false;
            }
        } else if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'))) {
            return false;
        }
    }
    return true;
}

}  // namespace Quillmoor::Server::Crypto
