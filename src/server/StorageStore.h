#pragma once

#include <string>
#include <vector>

#include "server/ApiError.h"
#include "server/StorageObject.h"

namespace Quillmoor::Server {

class Database;
class IServerClock;

// Storage objects with optimistic concurrency: an object's version is the MD5 of its value. Callers run each
// batch inside one transaction so that a refused object leaves the whole batch unwritten.
class StorageStore {
public:
    static constexpr const char* VersionCheckFailed = "Storage write rejected - version check failed.";

    StorageStore(Database& db, const IServerClock& clock) : db_(db), clock_(clock) {}

    // The objects the caller may read; missing ones are simply absent.
    ApiResult<std::vector<StorageObject>> Read(const std::string& callerId,
                                               const std::vector<StorageObjectId>& ids);
    // Acknowledged objects (collection, key, owner, new version, times), in request order.
    ApiResult<std::vector<StorageObject>> Write(const std::string& callerId,
                                                const std::vector<StorageWrite>& writes);
    ApiResult<void> Delete(const std::string& callerId, const std::vector<StorageObjectId>& ids);

    // A write on the server's own behalf (seeds): no permission or version checks.
    StorageObject Put(const std::string& userId, const std::string& collection, const std::string& key,
                      const std::string& value, int permissionRead, int permissionWrite);

private:
    [[nodiscard]] std::optional<StorageObject> Find(const std::string& collection, const std::string& key,
                                                    const std::string& userId) const;

    Database& db_;
    const IServerClock& clock_;
};

}  // namespace Quillmoor::Server
