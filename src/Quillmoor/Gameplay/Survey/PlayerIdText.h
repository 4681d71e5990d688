#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Tarnwick::Quillmoor::Gameplay::Survey {

// The text form of the enciphered player id the survey service knows the player by: each cipher byte as
// its decimal number, no leading zeros, no separator. Not meant to be read back: bytes 7, 45 and 74, 5
// both give "745".
class PlayerIdText final {
public:
    [[nodiscard]] static std::string FromCipher(const std::vector<uint8_t>& cipher);
};

}  // namespace Tarnwick::Quillmoor::Gameplay::Survey
