#include "Platform/Engine/ProtectedStore.h"

#include <fcntl.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <system_error>
#include <vector>

#include "Platform/Engine/Application.h"
#include "Platform/Engine/Debug.h"

namespace Platform::Engine {
namespace {

using Bytes = std::vector<unsigned char>;

constexpr std::array<unsigned char, 4> kMagic = {'Q', 'P', 'S', '1'};
constexpr std::size_t kKeySize = 32;
constexpr std::size_t kNonceSize = 12;
constexpr std::size_t kTagSize = 16;

struct CipherContext {
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    CipherContext() = default;
    CipherContext(const CipherContext&) = delete;
    CipherContext& operator=(const CipherContext&) = delete;
    ~CipherContext() { EVP_CIPHER_CTX_free(ctx); }
};

class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    [[nodiscard]] int Get() const { return fd_; }
    int Release() {
        const int fd = fd_;
        fd_ = -1;
        return fd;
    }

private:
    int fd_;
};

std::optional<Bytes> ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        return std::nullopt;
    }
    return bytes;
}

std::string ErrnoText() {
    return std::error_code(errno, std::generic_category()).message();
}

// Temporary file beside the target (owner-only from creation), flushed, then renamed over it.
bool WriteOwnerOnly(const std::filesystem::path& file, const Bytes& bytes, std::string& error) {
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    if (ec) {
        error = "cannot create " + file.parent_path().string() + ": " + ec.message();
        return false;
    }
    std::string pattern = (file.parent_path() / (file.filename().string() + ".tmp-XXXXXX")).string();
    Descriptor fd(::mkstemp(pattern.data()));
    if (fd.Get() < 0) {
        error = "cannot create a temporary file: " + ErrnoText();
        return false;
    }
    const std::filesystem::path temp = pattern;
    auto fail = [&](std::string what) {
        error = std::move(what);
        ::close(fd.Release());
        std::filesystem::remove(temp, ec);
        return false;
    };
    if (::fchmod(fd.Get(), S_IRUSR | S_IWUSR) != 0) {
        return fail("cannot restrict the temporary file: " + ErrnoText());
    }
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd.Get(), bytes.data() + written, bytes.size() - written);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return fail("cannot write: " + ErrnoText());
        }
        written += static_cast<std::size_t>(n);
    }
    if (::fsync(fd.Get()) != 0) {
        return fail("cannot flush: " + ErrnoText());
    }
    if (::close(fd.Release()) != 0) {
        error = "cannot close: " + ErrnoText();
        std::filesystem::remove(temp, ec);
        return false;
    }
    if (::rename(temp.c_str(), file.c_str()) != 0) {
        error = "cannot replace " + file.filename().string() + ": " + ErrnoText();
        std::filesystem::remove(temp, ec);
        return false;
    }
    Descriptor folder(::open(file.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.Get() >= 0) {
        ::fsync(folder.Get());
    }
    return true;
}

void AppendSize(Bytes& out, std::size_t size) {
    const auto value = static_cast<uint32_t>(size);
    for (int shift = 0; shift < 32; shift += 8) {
        out.push_back(static_cast<unsigned char>((value >> shift) & 0xFF));
    }
}

bool ReadSize(const Bytes& in, std::size_t& at, std::size_t& size) {
    if (in.size() - at < 4) {
        return false;
    }
    uint32_t value = 0;
    for (int i = 0; i < 4; ++i) {
        value |= static_cast<uint32_t>(in[at + static_cast<std::size_t>(i)]) << (8 * i);
    }
    at += 4;
    size = value;
    return size <= in.size() - at;
}

template <class Entries>
Bytes Serialize(const Entries& entries) {
    Bytes out;
    for (const auto& [key, value] : entries) {
        AppendSize(out, key.size());
        out.insert(out.end(), key.begin(), key.end());
        AppendSize(out, value.size());
        out.insert(out.end(), value.begin(), value.end());
    }
    return out;
}

template <class Entries>
bool Deserialize(const Bytes& in, Entries& entries) {
    std::size_t at = 0;
    while (at < in.size()) {
        std::size_t keySize = 0;
        if (!ReadSize(in, at, keySize)) {
            return false;
        }
        std::string key(in.begin() + static_cast<std::ptrdiff_t>(at),
                        in.begin() + static_cast<std::ptrdiff_t>(at + keySize));
        at += keySize;
        std::size_t valueSize = 0;
        if (!ReadSize(in, at, valueSize)) {
            return false;
        }
        std::string value(in.begin() + static_cast<std::ptrdiff_t>(at),
                          in.begin() + static_cast<std::ptrdiff_t>(at + valueSize));
        at += valueSize;
        entries.insert_or_assign(std::move(key), std::move(value));
    }
    return true;
}

// magic | nonce | ciphertext | tag; the magic is authenticated too.
std::optional<Bytes> Encrypt(const Bytes& key, const Bytes& plain) {
    Bytes out(kMagic.begin(), kMagic.end());
    std::array<unsigned char, kNonceSize> nonce{};
    if (RAND_bytes(nonce.data(), static_cast<int>(nonce.size())) != 1) {
        return std::nullopt;
    }
    out.insert(out.end(), nonce.begin(), nonce.end());
    CipherContext cipher;
    int length = 0;
    if (cipher.ctx == nullptr ||
        EVP_EncryptInit_ex(cipher.ctx, EVP_aes_256_gcm(), nullptr, nullptr, nullptr) != 1 ||
        EVP_CIPHER_CTX_ctrl(cipher.ctx, EVP_CTRL_GCM_SET_IVLEN, static_cast<int>(kNonceSize), nullptr) != 1 ||
        EVP_EncryptInit_ex(cipher.ctx, nullptr, nullptr, key.data(), nonce.data()) != 1 ||
        EVP_EncryptUpdate(cipher.ctx, nullptr, &length, kMagic.data(), static_cast<int>(kMagic.size())) !=
            1) {
        return std::nullopt;
    }
    const std::size_t start = out.size();
    out.resize(start + plain.size() + kTagSize);
    if (!plain.empty() && EVP_EncryptUpdate(cipher.ctx, out.data() + start, &length, plain.data(),
                                            static_cast<int>(plain.size())) != 1) {
        return std::nullopt;
    }
    int finalLength = 0;
    if (EVP_EncryptFinal_ex(cipher.ctx, out.data() + start + plain.size(), &finalLength) != 1 ||
        EVP_CIPHER_CTX_ctrl(cipher.ctx, EVP_CTRL_GCM_GET_TAG, static_cast<int>(kTagSize),
                            out.data() + start + plain.size()) != 1) {
        return std::nullopt;
    }
    return out;
}

std::optional<Bytes> Decrypt(const Bytes& key, const Bytes& sealed) {
    if (sealed.size() < kMagic.size() + kNonceSize + kTagSize ||
        !std::equal(kMagic.begin(), kMagic.end(), sealed.begin())) {
        return std::nullopt;
    }
    const unsigned char* nonce = sealed.data() + kMagic.size();
    const unsigned char* body = nonce + kNonceSize;
    const std::size_t bodySize = sealed.size() - kMagic.size() - kNonceSize - kTagSize;
    Bytes tag(body + bodySize, body + bodySize + kTagSize);
    CipherContext cipher;
    int length = 0;
    if (cipher.ctx == nullptr ||
        EVP_DecryptInit_ex(cipher.ctx, EVP_aes_256_gcm(), nullptr, nullptr, nullptr) != 1 ||
        EVP_CIPHER_CTX_ctrl(cipher.ctx, EVP_CTRL_GCM_SET_IVLEN, static_cast<int>(kNonceSize), nullptr) != 1 ||
        EVP_DecryptInit_ex(cipher.ctx, nullptr, nullptr, key.data(), nonce) != 1 ||
        EVP_DecryptUpdate(cipher.ctx, nullptr, &length, kMagic.data(), static_cast<int>(kMagic.size())) !=
            1) {
        return std::nullopt;
    }
    Bytes plain(bodySize);
    if (bodySize > 0 &&
        EVP_DecryptUpdate(cipher.ctx, plain.data(), &length, body, static_cast<int>(bodySize)) != 1) {
        return std::nullopt;
    }
    if (EVP_CIPHER_CTX_ctrl(cipher.ctx, EVP_CTRL_GCM_SET_TAG, static_cast<int>(kTagSize), tag.data()) != 1) {
        return std::nullopt;
    }
    int finalLength = 0;
    if (EVP_DecryptFinal_ex(cipher.ctx, plain.data() + bodySize, &finalLength) != 1) {
        return std::nullopt;
    }
    return plain;
}

}  // namespace

ProtectedStore::ProtectedStore(std::filesystem::path folder) : folder_(std::move(folder)) {}

std::shared_ptr<ProtectedStore> ProtectedStore::ForPersistentData() {
    return std::make_shared<ProtectedStore>(Application::persistentDataPath());
}

ProtectedStore::Entries ProtectedStore::Load() const {
    Entries entries;
    const auto dataFile = folder_ / DataFileName;
    std::error_code ec;
    if (!std::filesystem::exists(dataFile, ec)) {
        return entries;
    }
    const auto sealed = ReadFile(dataFile);
    const auto key = ReadFile(folder_ / KeyFileName);
    if (!sealed || !key || key->size() != kKeySize) {
        Debug::LogWarning(
            "The protected store could not be read (its key is missing or damaged); it reads as empty.");
        return entries;
    }
    const auto plain = Decrypt(*key, *sealed);
    if (!plain || !Deserialize(*plain, entries)) {
        Debug::LogWarning(
            "The protected store is damaged or was changed outside the game; it reads as empty.");
        return {};
    }
    return entries;
}

bool ProtectedStore::Store(const Entries& entries) {
    const auto keyFile = folder_ / KeyFileName;
    auto key = ReadFile(keyFile);
    std::string error;
    if (!key || key->size() != kKeySize) {
        key = Bytes(kKeySize);
        if (RAND_bytes(key->data(), static_cast<int>(kKeySize)) != 1) {
            Debug::LogWarning("The protected store could not make its key.");
            return false;
        }
        if (!WriteOwnerOnly(keyFile, *key, error)) {
            Debug::LogWarning("The protected store's key could not be written: " + error);
            return false;
        }
    }
    const auto sealed = Encrypt(*key, Serialize(entries));
    if (!sealed) {
        Debug::LogWarning("The protected store could not encrypt its contents.");
        return false;
    }
    if (!WriteOwnerOnly(folder_ / DataFileName, *sealed, error)) {
        Debug::LogWarning("The protected store could not be written: " + error);
        return false;
    }
    return true;
}

std::optional<std::string> ProtectedStore::Get(std::string_view key) const {
    const std::lock_guard lock(mutex_);
    const Entries entries = Load();
    if (const auto found = entries.find(key); found != entries.end()) {
        return found->second;
    }
    return std::nullopt;
}

bool ProtectedStore::Set(std::string_view key, std::string_view value) {
    const std::lock_guard lock(mutex_);
    Entries entries = Load();
    entries.insert_or_assign(std::string(key), std::string(value));
    return Store(entries);
}

bool ProtectedStore::Delete(std::string_view key) {
    const std::lock_guard lock(mutex_);
    Entries entries = Load();
    const auto found = entries.find(key);
    if (found == entries.end()) {
        return true;
    }
    entries.erase(found);
    return Store(entries);
}

}  // namespace Platform::Engine
