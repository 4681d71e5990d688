/*
 * Enciphers and deciphers whole buffers through OpenSSL's EVP interface; Encrypt and Decrypt
 * differ only in the flag they pass to Run. Run checks the sizes, sets up a fresh context, then
 * calls update before final, because final deals with the padded last block.
 */
#include "Quillmoor/Gameplay/Survey/Encrypter.h"

#include <openssl/evp.h>

#include <climits>
#include <memory>
#include <stdexcept>

namespace Tarnwick::Quillmoor::Gameplay::Survey {
namespace {

struct ContextDeleter {
    void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};

std::vector<uint8_t> Run(const std::vector<uint8_t>& data, const std::vector<uint8_t>& key, bool encrypt) {
    if (key.size() != Encrypter::KeySize) {
        throw std::invalid_argument("The survey cipher needs a key of 32 bytes");
    }
    // OpenSSL takes the length as an int, so a longer input would not survive the cast below; the
    // margin of 32 also keeps written + last within int.
    if (data.size() > static_cast<std::size_t>(INT_MAX) - 32) {
        throw std::invalid_argument("The survey cipher's input is too long");
    }
    const std::unique_ptr<EVP_CIPHER_CTX, ContextDeleter> context(EVP_CIPHER_CTX_new());
    if (!context || EVP_CipherInit_ex(context.get(), EVP_aes_256_ecb(), nullptr, key.data(), nullptr,
                                      encrypt ? 1 : 0) != 1) {
        throw std::runtime_error("The survey cipher could not be set up");
    }
    // Padding adds 1 to 16 bytes when enciphering: 16 bytes become 32, and 20 also become 32.
    std::vector<uint8_t> out(data.size() + 16);
    int written = 0;
    if (EVP_CipherUpdate(context.get(), out.data(), &written, data.data(), static_cast<int>(data.size())) !=
        1) {
        throw std::runtime_error("The survey cipher failed");
    }
    int last = 0;
    // Deciphering checks the padding here, which is where a wrong key normally shows.
    if (EVP_CipherFinal_ex(context.get(), out.data() + written, &last) != 1) {
        throw std::runtime_error(encrypt ? "The survey cipher failed"
                                         : "The survey token does not decipher (wrong key or bad padding)");
    }
    out.resize(static_cast<std::size_t>(written + last));
    return out;
}

}  // namespace

std::vector<uint8_t> Encrypter::Encrypt(const std::vector<uint8_t>& data,
                                        const std::vector<uint8_t>& key) const {
    return Run(data, key, true);
}

std::vector<uint8_t> Encrypter::Decrypt(const std::vector<uint8_t>& data,
                                        const std::vector<uint8_t>& key) const {
    return Run(data, key, false);
}

}  // namespace Tarnwick::Quillmoor::Gameplay::Survey
