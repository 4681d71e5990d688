/*
 * Writes cipher bytes as one run of decimal digits.
 */
#include "Quillmoor/Gameplay/Survey/PlayerIdText.h"

namespace Tarnwick::Quillmoor::Gameplay::Survey {

std::string PlayerIdText::FromCipher(const std::vector<uint8_t>& cipher) {
    std::string text;
    // A byte has at most three digits (255), so appending never outgrows this.
    text.reserve(cipher.size() * 3);
    for (const uint8_t byte : cipher) {
        text += std::to_string(static_cast<unsigned>(byte));
    }
    return text;
}

}  // namespace Tarnwick::Quillmoor::Gameplay::Survey
