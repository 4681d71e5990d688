#pragma once

#include <filesystem>
#include <optional>
#include <set>
#include <string>

#include "server/ApiError.h"

namespace Quillmoor::Server {

class Database;
class IServerClock;

// Hands out the game configuration document by hash. Every document served is kept, so a client that still
// holds an older hash gets that document back, marked out of date.
class GameConfigStore {
public:
    // First 32 lower-case hex digits of the SHA-256 of the document's bytes.
    static std::string DocumentHash(std::string_view document);

    GameConfigStore(Database& db, const IServerClock& clock) : db_(db), clock_(clock) {}

    // Reads the current document; an unreadable one is an error and leaves the store without a document.
    Expected<void, std::string> Load(const std::filesystem::path& file);

    [[nodiscard]] const std::optional<std::string>& CurrentHash() const { return currentHash_; }

    // The current document's "ItemData" holds an item of this id.
    [[nodiscard]] bool HasItem(const std::string& itemId) const { return itemIds_.count(itemId) > 0; }

    // The answer payload {"hash","config","outOfDate"} for a requested hash (none: the current one).
    ApiResult<std::string> Get(const std::optional<std::string>& hash) const;

private:
    Database& db_;
    const IServerClock& clock_;
    std::optional<std::string> currentHash_;
    std::string currentDocument_;
    std::set<std::string, std::less<>> itemIds_;
};

}  // namespace Quillmoor::Server
