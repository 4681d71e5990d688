#pragma once

#include <cstdint>
#include <vector>

#include "Platform/Di/Interfaces.h"
#include "Quillmoor/Gameplay/Survey/IEncrypter.h"

namespace Tarnwick::Quillmoor::Gameplay::Survey {

// AES with a 256-bit key in ECB mode with PKCS #7 padding, the whole input in one pass; the form the
// survey service shares with the game. No state: every call makes its own cipher.
class Encrypter final : public IEncrypter {
public:
    using Interfaces = Platform::Di::Interfaces<IEncrypter>;
    static constexpr std::size_t KeySize = 32;

    // A key of another length than 32 bytes fails with std::invalid_argument.
    [[nodiscard]] std::vector<uint8_t> Encrypt(const std::vector<uint8_t>& data,
                                               const std::vector<uint8_t>& key) const override;
    [[nodiscard]] std::vector<uint8_t> Decrypt(const std::vector<uint8_t>& data,
                                               const std::vector<uint8_t>& key) const override;
};

}  // namespace Tarnwick::Quillmoor::Gameplay::Survey
