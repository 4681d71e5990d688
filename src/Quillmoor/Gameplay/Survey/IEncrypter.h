#pragma once

#include <cstdint>
#include <vector>

namespace Tarnwick::Quillmoor::Gameplay::Survey {

// Enciphers and deciphers whole byte arrays with a key.
class IEncrypter {
public:
    virtual ~IEncrypter() = default;

    [[nodiscard]] virtual std::vector<uint8_t> Encrypt(const std::vector<uint8_t>& data,
                                                       const std::vector<uint8_t>& key) const = 0;
    // Fails with std::runtime_error on a wrong key or bad padding.
    [[nodiscard]] virtual std::vector<uint8_t> Decrypt(const std::vector<uint8_t>& data,
                                                       const std::vector<uint8_t>& key) const = 0;

protected:
    IEncrypter() = default;
    IEncrypter(const IEncrypter&) = default;
    IEncrypter& operator=(const IEncrypter&) = default;
};

}  // namespace Tarnwick::Quillmoor::Gameplay::Survey
