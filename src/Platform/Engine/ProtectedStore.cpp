/*
 * Stores string pairs in one encrypted file, with the key in a second file in the same folder.
 * Get, Set and Delete take mutex_ and then work through Load and Flush, which read the file afresh
 * and keep no decrypted copy between calls. A change first goes into pending_, and Flush lays all
 * pending changes over the file's contents, encrypts the result and replaces the file. pending_ is
 * emptied only when that has worked, so failed changes remain visible to Get and are tried again
 * by the next write or by RetryPendingWrites.
 */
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
#include <system_error>
#include <vector>

#include "Platform/Engine/Application.h"
#include "Platform/Engine/Debug.h"
#include "Platform/Engine/StorageHealth.h"

namespace Platform::Engine {
namespace {

using Bytes = std::vector<unsigned char>;

// Starts every sealed file. Decrypt refuses data that begins otherwise, so changing these bytes
// would make existing stores read as damaged.
constexpr std::array<unsigned char, 4> kMagic = {'Q', 'P', 'S', '1'};
// AES-256 takes a 32-byte key. Load and Store check the key file against this size before Encrypt
// or Decrypt sees it, as neither checks it again.
constexpr std::size_t kKeySize = 32;
constexpr std::size_t kNonceSize = 12;
constexpr std::size_t kTagSize = 16;

// Frees the OpenSSL context on every return path. The allocation can fail, so users test ctx for
// null before the first call.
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
    // Hands the descriptor to the caller and leaves -1, so the destructor does not close a number
    // the system may already have given to another file.
    int Release() {
        const int fd = fd_;
        fd_ = -1;
        return fd;
    }

private:
    int fd_;
};

struct FileBytes {
    Bytes bytes;
    int error = 0;  // errno of the failed open or read; ENOENT when there is no file
};

// An empty file gives no bytes and error 0, which differs from a missing file with ENOENT. Load
// and Store depend on that difference.
FileBytes ReadFile(const std::filesystem::path& file) {
    FileBytes result;
    Descriptor fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.Get() < 0) {
        result.error = errno;
        return result;
    }
    std::array<unsigned char, 4096> chunk{};
    while (true) {
        const ssize_t n = ::read(fd.Get(), chunk.data(), chunk.size());
        if (n < 0) {
            // A signal interrupted the call before it read anything, so it is simply repeated.
            if (errno == EINTR) {
                continue;
            }
            result.error = errno;
            // Bytes read before the failure are dropped, so that no caller takes part of a file
            // for the whole.
            result.bytes.clear();
            return result;
        }
        if (n == 0) {
            return result;
        }
        result.bytes.insert(result.bytes.end(), chunk.begin(), chunk.begin() + n);
    }
}

std::string ErrnoText(int error) {
    return std::error_code(error, std::generic_category()).message();
}

// Temporary file beside the target (owner-only from creation), flushed, then renamed over it.
bool WriteOwnerOnly(const std::filesystem::path& file, const Bytes& bytes, std::string& error, int& code) {
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    if (ec) {
        code = ec.value();
        error = "cannot create " + file.parent_path().string() + ": " + ec.message();
        return false;
    }
    // The temporary file sits in the target's folder because rename replaces a file in one step
    // only within the same file system. mkstemp writes the actual name over the X characters, so
    // the path is taken from pattern afterwards.
    std::string pattern = (file.parent_path() / (file.filename().string() + ".tmp-XXXXXX")).string();
    Descriptor fd(::mkstemp(pattern.data()));
    if (fd.Get() < 0) {
        code = errno;
        error = "cannot create a temporary file: " + ErrnoText(code);
        return false;
    }
    const std::filesystem::path temp = pattern;
    // Takes errno before anything else can change it.
    auto fail = [&](std::string_view what) {
        code = errno;
        error = std::string(what) + ": " + ErrnoText(code);
        ::close(fd.Release());
        std::filesystem::remove(temp, ec);
        return false;
    };
    if (::fchmod(fd.Get(), S_IRUSR | S_IWUSR) != 0) {
        return fail("cannot restrict the temporary file");
    }
    std::size_t written = 0;
    while (written < bytes.size()) {
        // write may accept fewer bytes than offered. If it takes 6 of 10, the next round starts at
        // offset 6 and offers the remaining 4.
        const ssize_t n = ::write(fd.Get(), bytes.data() + written, bytes.size() - written);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return fail("cannot write");
        }
        written += static_cast<std::size_t>(n);
    }
    // The contents must reach the disk before the rename. In the other order, a crash could leave
    // the final name on a file whose data was never stored.
    if (::fsync(fd.Get()) != 0) {
        return fail("cannot flush");
    }
    // Closed by hand because close can report a late write error, which the destructor would
    // ignore. The old file is still untouched at this point.
    if (::close(fd.Release()) != 0) {
        code = errno;
        error = "cannot close: " + ErrnoText(code);
        std::filesystem::remove(temp, ec);
        return false;
    }
    if (::rename(temp.c_str(), file.c_str()) != 0) {
        code = errno;
        error = "cannot replace " + file.filename().string() + ": " + ErrnoText(code);
        std::filesystem::remove(temp, ec);
        return false;
    }
    // The rename is a change to the folder, so the folder is flushed too for the new name to
    // outlast a power loss.
    Descriptor folder(::open(file.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.Get() >= 0) {
        ::fsync(folder.Get());
    }
    return true;
}

// Four bytes, lowest first, whatever the machine's own order: 300 is 0x12C and is written as 2C 01
// 00 00. The size has to fit in 32 bits.
void AppendSize(Bytes& out, std::size_t size) {
    const auto value = static_cast<uint32_t>(size);
    for (int shift = 0; shift < 32; shift += 8) {
        out.push_back(static_cast<unsigned char>((value >> shift) & 0xFF));
    }
}

// Needs at to be no larger than in.size(), or the unsigned subtraction would wrap. On success at
// stands behind the four bytes and at least size bytes follow, so callers can take them without
// another check.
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
    // With 6 bytes in all and a stored size of 3, only 2 bytes are left after the four, so the
    // result is false.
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
    // A new nonce for every call. Using one twice with the same key would break the protection GCM
    // gives, and the key here is kept from one write to the next.
    if (RAND_bytes(nonce.data(), static_cast<int>(nonce.size())) != 1) {
        return std::nullopt;
    }
    out.insert(out.end(), nonce.begin(), nonce.end());
    CipherContext cipher;
    int length = 0;
    // The order matters: the cipher is chosen first, then the nonce length, and only then are key
    // and nonce given. The update with a null output adds kMagic as data that is authenticated but
    // not encrypted.
    if (cipher.ctx == nullptr ||
        EVP_EncryptInit_ex(cipher.ctx, EVP_aes_256_gcm(), nullptr, nullptr, nullptr) != 1 ||
        EVP_CIPHER_CTX_ctrl(cipher.ctx, EVP_CTRL_GCM_SET_IVLEN, static_cast<int>(kNonceSize), nullptr) != 1 ||
        EVP_EncryptInit_ex(cipher.ctx, nullptr, nullptr, key.data(), nonce.data()) != 1 ||
        EVP_EncryptUpdate(cipher.ctx, nullptr, &length, kMagic.data(), static_cast<int>(kMagic.size())) !=
            1) {
        return std::nullopt;
    }
    const std::size_t start = out.size();
    // Resized before any pointer into out is taken, as growing may move the buffer. For 11 plain
    // bytes, start is 16, the total is 43 and the tag begins at 27.
    out.resize(start + plain.size() + kTagSize);
    if (!plain.empty() && EVP_EncryptUpdate(cipher.ctx, out.data() + start, &length, plain.data(),
                                            static_cast<int>(plain.size())) != 1) {
        return std::nullopt;
    }
    int finalLength = 0;
    // GCM has no padding, so the final step writes no bytes and the tag can go directly behind the
    // ciphertext. The tag exists only after this step.
    if (EVP_EncryptFinal_ex(cipher.ctx, out.data() + start + plain.size(), &finalLength) != 1 ||
        EVP_CIPHER_CTX_ctrl(cipher.ctx, EVP_CTRL_GCM_GET_TAG, static_cast<int>(kTagSize),
                            out.data() + start + plain.size()) != 1) {
        return std::nullopt;
    }
    return out;
}

std::optional<Bytes> Decrypt(const Bytes& key, const Bytes& sealed) {
    // The shortest valid input is 4 + 12 + 16 = 32 bytes, an empty text. Checking this first keeps
    // the subtraction for bodySize from wrapping.
    if (sealed.size() < kMagic.size() + kNonceSize + kTagSize ||
        !std::equal(kMagic.begin(), kMagic.end(), sealed.begin())) {
        return std::nullopt;
    }
    const unsigned char* nonce = sealed.data() + kMagic.size();
    const unsigned char* body = nonce + kNonceSize;
    const std::size_t bodySize = sealed.size() - kMagic.size() - kNonceSize - kTagSize;
    // Copied because the control call below takes a pointer to writable memory, while sealed is
    // const.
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
    // What is decrypted into this buffer is not yet verified. It is returned only after the final
    // step has accepted the tag.
    Bytes plain(bodySize);
    if (bodySize > 0 &&
        EVP_DecryptUpdate(cipher.ctx, plain.data(), &length, body, static_cast<int>(bodySize)) != 1) {
        return std::nullopt;
    }
    if (EVP_CIPHER_CTX_ctrl(cipher.ctx, EVP_CTRL_GCM_SET_TAG, static_cast<int>(kTagSize), tag.data()) != 1) {
        return std::nullopt;
    }
    int finalLength = 0;
    // Fails if the key, nonce, magic, ciphertext or tag differs from what was sealed. The tag has
    // to be set before this call.
    if (EVP_DecryptFinal_ex(cipher.ctx, plain.data() + bodySize, &finalLength) != 1) {
        return std::nullopt;
    }
    return plain;
}

}  // namespace

ProtectedStore::ProtectedStore(std::filesystem::path folder) : folder_(std::move(folder)) {}

ProtectedStore::~ProtectedStore() {
    StorageHealth::Forget(*this);
}

// Callers with the same data folder get the same object and so share its mutex_ and pending_. When
// the folder changes a new store is made, while holders of the old pointer keep the old one alive.
std::shared_ptr<ProtectedStore> ProtectedStore::ForPersistentData() {
    static std::shared_ptr<ProtectedStore> current;
    const auto folder = Application::persistentDataPath();
    if (!current || current->Folder() != folder) {
        current = std::make_shared<ProtectedStore>(folder);
    }
    return current;
}

std::string ProtectedStore::StorageName() const {
    return (folder_ / DataFileName).string();
}

// Does not lock; the callers already hold mutex_. Failed means that the contents are unknown and
// must not be overwritten, whereas Damaged means they cannot be recovered with the key at hand and
// may be replaced by the next write.
ProtectedStore::Loaded ProtectedStore::Load() const {
    Loaded loaded;
    const auto sealed = ReadFile(folder_ / DataFileName);
    // No data file is the normal state before the first write. The result has no entries, and the
    // key file is not looked at.
    if (sealed.error == ENOENT) {
        return loaded;
    }
    if (sealed.error != 0) {
        loaded.read = Read::Failed;
        loaded.error = sealed.error;
        Debug::LogWarning("The protected store could not be read (" + ErrnoText(sealed.error) +
                          "); it is left as it is.");
        return loaded;
    }
    const auto key = ReadFile(folder_ / KeyFileName);
    // A key that exists but cannot be read at the moment may work later, so this is Failed. A
    // missing key falls through to Damaged below.
    if (key.error != 0 && key.error != ENOENT) {
        loaded.read = Read::Failed;
        loaded.error = key.error;
        Debug::LogWarning("The protected store's key could not be read (" + ErrnoText(key.error) +
                          "); the store is left as it is.");
        return loaded;
    }
    // Set in advance, so that each return before the last one reports damage.
    loaded.read = Read::Damaged;
    if (key.error != 0 || key.bytes.size() != kKeySize) {
        Debug::LogWarning(
            "The protected store could not be read (its key is missing or damaged); it reads as empty.");
        return loaded;
    }
    const auto plain = Decrypt(key.bytes, sealed.bytes);
    if (!plain || !Deserialize(*plain, loaded.entries)) {
        Debug::LogWarning(
            "The protected store is damaged or was changed outside the game; it reads as empty.");
        loaded.entries.clear();
        return loaded;
    }
    loaded.read = Read::Ok;
    return loaded;
}

bool ProtectedStore::Store(const Entries& entries, int& error, std::string& message) {
    const auto keyFile = folder_ / KeyFileName;
    auto key = ReadFile(keyFile);
    // Stops here, because making a new key would leave data sealed with the existing one
    // unreadable.
    if (key.error != 0 && key.error != ENOENT) {
        error = key.error;
        message = "its key cannot be read: " + ErrnoText(key.error);
        return false;
    }
    // A new key is made only when there is none of the right size, and then the old data could not
    // be decrypted anyway. It is written before the data, so that no data file is stored under a
    // key that is not on disk.
    if (key.error == ENOENT || key.bytes.size() != kKeySize) {
        key.bytes = Bytes(kKeySize);
        if (RAND_bytes(key.bytes.data(), static_cast<int>(kKeySize)) != 1) {
            Debug::LogWarning("The protected store could not make its key.");
            return false;
        }
        if (!WriteOwnerOnly(keyFile, key.bytes, message, error)) {
            message = "its key cannot be written: " + message;
            return false;
        }
    }
    const auto sealed = Encrypt(key.bytes, Serialize(entries));
    if (!sealed) {
        Debug::LogWarning("The protected store could not encrypt its contents.");
        return false;
    }
    return WriteOwnerOnly(folder_ / DataFileName, *sealed, message, error);
}

// Writes the file with every pending change over what it holds; a file that could not be read is left.
bool ProtectedStore::Flush() {
    const Loaded loaded = Load();
    int error = loaded.error;
    std::string message = "it cannot be read";
    bool stored = false;
    if (loaded.read != Read::Failed) {
        // With a=1 and b=2 in the file, and b deleted and c=3 pending, the entries written are a=1
        // and c=3. Anything but a good read starts from an empty set.
        Entries entries = loaded.read == Read::Ok ? loaded.entries : Entries();
        for (const auto& [key, value] : pending_) {
            if (value) {
                entries.insert_or_assign(key, *value);
            } else {
                entries.erase(key);
            }
        }
        stored = Store(entries, error, message);
    }
    if (stored) {
        // Cleared only after the file has been replaced. On failure all changes stay and go out
        // together with the next flush.
        pending_.clear();
        StorageHealth::ReportSuccess(*this);
        return true;
    }
    StorageHealth::ReportFailure(*this, StorageHealth::FromErrno(error, folder_),
                                 StorageName() + ": " + message);
    return false;
}

std::optional<std::string> ProtectedStore::Get(std::string_view key) const {
    const std::lock_guard lock(mutex_);
    if (const auto found = pending_.find(key); found != pending_.end()) {
        // A pending deletion is an entry holding nullopt, so returning it directly tells the
        // caller that the key is gone, even if the file still has it.
        return found->second;
    }
    const Loaded loaded = Load();
    if (const auto found = loaded.entries.find(key); found != loaded.entries.end()) {
        return found->second;
    }
    return std::nullopt;
}

bool ProtectedStore::Set(std::string_view key, std::string_view value) {
    const std::lock_guard lock(mutex_);
    // The shortcut is skipped when the key has a pending change, because the file's value is then
    // out of date and comparing with it could leave the older change in force.
    if (!pending_.contains(key)) {
        // The same value again needs no write (a restored session is set on every start).
        const Loaded loaded = Load();
        if (const auto found = loaded.entries.find(key);
            loaded.read == Read::Ok && found != loaded.entries.end() && found->second == value) {
            return true;
        }
    }
    pending_.insert_or_assign(std::string(key), std::string(value));
    // False means that the value is not on disk yet. It stays in pending_, and Get returns it from
    // there.
    return Flush();
}

bool ProtectedStore::Delete(std::string_view key) {
    const std::lock_guard lock(mutex_);
    if (!pending_.contains(key)) {
        const Loaded loaded = Load();
        // Absence can be trusted only if the file was not a failed read. After a failure the
        // deletion is recorded and carried out once the file can be read.
        if (loaded.read != Read::Failed && !loaded.entries.contains(key)) {
            return true;
        }
    }
    pending_.insert_or_assign(std::string(key), std::nullopt);
    return Flush();
}

bool ProtectedStore::HasPendingWrites() const {
    const std::lock_guard lock(mutex_);
    return !pending_.empty();
}

void ProtectedStore::RetryPendingWrites() {
    const std::lock_guard lock(mutex_);
    // With nothing left to write, success is reported without touching the disk. Otherwise Flush
    // reports the result itself.
    if (pending_.empty()) {
        StorageHealth::ReportSuccess(*this);
        return;
    }
    Flush();
}

}  // namespace Platform::Engine
