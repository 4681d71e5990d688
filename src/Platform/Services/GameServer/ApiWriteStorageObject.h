#pragma once

#include <optional>
#include <string>

namespace Platform::Services::GameServer {

// One object to write. Without a version it is stored whatever is there; with "*" only when nothing is there
// yet; with a version only while the stored object is at that version. Unset permissions are the server's
// defaults (read 1 owner, write 1 owner).
struct ApiWriteStorageObject {
    std::string Collection;
    std::string Key;
    // A JSON object as text.
    std::string Value;
    std::optional<std::string> Version;
    std::optional<int> PermissionRead;
    std::optional<int> PermissionWrite;
};

}  // namespace Platform::Services::GameServer
