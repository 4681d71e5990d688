#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "server/ApiError.h"
#include "server/StorageObject.h"

namespace Quillmoor::Server {

class Database;
class IServerClock;

struct StorageLimits {
    size_t MaxValueBytes = 1024 * 1024;
    size_t MaxObjectsPerUser = 1000;
};

// One page of a listing; the cursor is set when another page follows.
struct StoragePage {
    std::vector<StorageObject> Objects;
    std::optional<std::string> Cursor;
};

// Storage objects with optimistic concurrency: an object's version is the MD5 of its value. Callers run each
// batch inside one transaction so that a refused object leaves the whole batch unwritten.
class StorageStore {
public:
    static constexpr const char* VersionCheckFailed = "Storage write rejected - version check failed.";

    StorageStore(Database& db, const IServerClock& clock, StorageLimits limits)
        : db_(db), clock_(clock), limits_(limits) {}

    // A value a client may store, parsed: a JSON object within the size and depth limits (413 for its size,
    // else 400). Needs no database, so callers check values before they take the store.
    static ApiResult<nlohmann::json> CheckValue(const std::string& value, const StorageLimits& limits);
    [[nodiscard]] const StorageLimits& Limits() const { return limits_; }

    // The objects the caller may read; missing ones are simply absent.
    ApiResult<std::vector<StorageObject>> Read(const std::string& callerId,
                                               const std::vector<StorageObjectId>& ids);
    // Acknowledged objects (collection, key, owner, new version, times), in request order. The values have
    // passed CheckValue.
    ApiResult<std::vector<StorageObject>> Write(const std::string& callerId,
                                                const std::vector<StorageWrite>& writes);
    // A collection's objects the caller may read, ordered by owner and key, `limit` at a time from `cursor`:
    // the caller's own when `ownerId` is the caller, another user's public ones when it names them,
    // everybody's public ones when it is empty.
    ApiResult<StoragePage> List(const std::string& callerId, const std::string& collection,
                                const std::string& ownerId, int limit, const std::string& cursor) const;
    ApiResult<void> Delete(const std::string& callerId, const std::vector<StorageObjectId>& ids);

    // A write on the server's own behalf (seeds): no permission or version checks.
    StorageObject Put(const std::string& userId, const std::string& collection, const std::string& key,
                      const std::string& value, int permissionRead, int permissionWrite);

private:
    [[nodiscard]] std::optional<StorageObject> Find(const std::string& collection, const std::string& key,
                                                    const std::string& userId) const;

    [[nodiscard]] size_t CountObjects(const std::string& userId) const;

    Database& db_;
    const IServerClock& clock_;
    StorageLimits limits_;
};

}  // namespace Quillmoor::Server
