#pragma once

#include <optional>
#include <string>

namespace Platform::Services::GameServer {

// Names one object to read; an empty user id means the caller's own.
struct ApiReadStorageObjectId {
    std::string Collection;
    std::string Key;
    std::string UserId;
};

// Names one of the caller's own objects to delete; with a version, only while the object is at it.
struct ApiDeleteStorageObjectId {
    std::string Collection;
    std::string Key;
    std::optional<std::string> Version;
};

}  // namespace Platform::Services::GameServer
