/*
 * Turns hexadecimal text into bytes, two digits to a byte with the high digit first. ToByteArray
 * checks the length and splits the text, and ToByte values each digit or throws.
 */
#include "Quillmoor/Gameplay/Survey/HexDecoder.h"

#include <cstddef>

namespace Tarnwick::Quillmoor::Gameplay::Survey {

std::vector<uint8_t> HexDecoder::ToByteArray(std::string_view value) const {
    if (value.size() % 2 != 0) {
        throw std::invalid_argument(OddLengthMessage);
    }
    // Empty text passes the length check and gives an empty array.
    std::vector<uint8_t> bytes(value.size() / 2);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // For "3f" this is 3 * 16 + 15 = 63.
        bytes[i] = static_cast<uint8_t>(ToByte(value[2 * i], value) * 16 + ToByte(value[2 * i + 1], value));
    }
    return bytes;
}

uint8_t HexDecoder::ToByte(char c, std::string_view value) const {
    if (c >= '0' && c <= '9') {
        return static_cast<uint8_t>(c - '0');
    }
    if (c >= 'a' && c <= 'f') {
        return static_cast<uint8_t>(c - 'a' + 10);
    }
    if (c >= 'A' && c <= 'F') {
        return static_cast<uint8_t>(c - 'A' + 10);
    }
    // The token itself stays out of the message: it is a credential of sorts.
    (void)value;
    throw FormatError("The value is not hexadecimal: it holds a character other than 0-9, a-f and A-F.");
}

}  // namespace Tarnwick::Quillmoor::Gameplay::Survey
