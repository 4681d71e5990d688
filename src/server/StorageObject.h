#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace Quillmoor::Server {

// Read permissions: 0 no client reads, 1 the owner, 2 everybody. Write permissions: 0 no client writes, 1
// owner.
struct StorageObject {
    std::string Collection;
    std::string Key;
    std::string UserId;
    std::string Value;
    std::string Version;
    int PermissionRead = 1;
    int PermissionWrite = 1;
    int64_t CreateTime = 0;
    int64_t UpdateTime = 0;
};

struct StorageWrite {
    std::string Collection;
    std::string Key;
    std::string Value;
    // None: stored whatever is there; "*": only when nothing is there yet; else only over that version.
    std::optional<std::string> Version;
    std::optional<int> PermissionRead;
    std::optional<int> PermissionWrite;
};

struct StorageObjectId {
    std::string Collection;
    std::string Key;
    std::string UserId;
    std::optional<std::string> Version;
};

}  // namespace Quillmoor::Server
