#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace Platform::Engine {

// A small key-value store for secrets such as session tokens. The values live in one file of a folder,
// encrypted with AES-256-GCM under a key made for this installation and kept in a second file; both files
// are readable and writable by their owner only. A store that cannot be read (missing key, damaged or
// tampered file) reads as empty, with a warning, and is replaced by the next write. Values are never logged.
// Every call reads the file afresh, so several stores on one folder see each other's writes.
class ProtectedStore {
public:
    static constexpr std::string_view DataFileName = "protected-store.bin";
    static constexpr std::string_view KeyFileName = "protected-store.key";

    explicit ProtectedStore(std::filesystem::path folder);

    // The store in the running application's persistent data folder (looked up at each call).
    [[nodiscard]] static std::shared_ptr<ProtectedStore> ForPersistentData();

    [[nodiscard]] std::optional<std::string> Get(std::string_view key) const;
    [[nodiscard]] bool Has(std::string_view key) const { return Get(key).has_value(); }
    // False (with a warning) when the store could not be written; the old contents then stay.
    bool Set(std::string_view key, std::string_view value);
    // True when the key is absent afterwards.
    bool Delete(std::string_view key);

    [[nodiscard]] const std::filesystem::path& Folder() const { return folder_; }

private:
    using Entries = std::map<std::string, std::string, std::less<>>;

    [[nodiscard]] Entries Load() const;
    bool Store(const Entries& entries);

    std::filesystem::path folder_;
    mutable std::mutex mutex_;
};

}  // namespace Platform::Engine
