#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "Platform/Engine/IStorageWriter.h"

namespace Platform::Engine {

// A small key-value store for secrets such as session tokens. The values live in one file of a folder,
// encrypted with AES-256-GCM under a key made for this installation and kept in a second file; both files
// are readable and writable by their owner only, and each is replaced whole (written beside it, flushed,
// renamed over it). A damaged or tampered store (missing key, a file that does not decrypt) reads as
// empty, with a warning, and is replaced by the next write. A store that cannot be read for another reason
// (an I/O error) is never written over. A write that fails is kept: reads see it, and it is written with
// the next write that works or when StorageHealth asks for a retry. Values are never logged. Every call
// reads the file afresh, so several stores on one folder see each other's writes. Main thread only.
class ProtectedStore final : public IStorageWriter {
public:
    static constexpr std::string_view DataFileName = "protected-store.bin";
    static constexpr std::string_view KeyFileName = "protected-store.key";

    explicit ProtectedStore(std::filesystem::path folder);
    ~ProtectedStore() override;
    ProtectedStore(const ProtectedStore&) = delete;
    ProtectedStore& operator=(const ProtectedStore&) = delete;

    // The store in the running application's persistent data folder: one per folder, so what it could
    // not write yet is kept for every caller.
    [[nodiscard]] static std::shared_ptr<ProtectedStore> ForPersistentData();

    [[nodiscard]] std::optional<std::string> Get(std::string_view key) const;
    [[nodiscard]] bool Has(std::string_view key) const { return Get(key).has_value(); }
    // True once the value is on disk; false when it is kept to be written later.
    bool Set(std::string_view key, std::string_view value);
    // True when the key is absent on disk afterwards.
    bool Delete(std::string_view key);
    [[nodiscard]] bool HasPendingWrites() const;

    [[nodiscard]] const std::filesystem::path& Folder() const { return folder_; }

    void RetryPendingWrites() override;
    [[nodiscard]] std::string StorageName() const override;

private:
    using Entries = std::map<std::string, std::string, std::less<>>;
    enum class Read { Ok, Missing, Damaged, Failed };
    struct Loaded {
        Read read = Read::Missing;
        Entries entries;
        int error = 0;
    };

    [[nodiscard]] Loaded Load() const;
    bool Flush();
    bool Store(const Entries& entries, int& error, std::string& message);

    std::filesystem::path folder_;
    // Changes not on disk yet; none means a deletion.
    std::map<std::string, std::optional<std::string>, std::less<>> pending_;
    mutable std::mutex mutex_;
};

}  // namespace Platform::Engine
