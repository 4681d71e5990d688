#pragma once

#include <string>
#include <vector>

namespace Platform::Services::GameServer {

// A storage object read back from the server. Times are RFC 3339 texts.
struct ApiStorageObject {
    std::string Collection;
    std::string Key;
    std::string UserId;
    // JSON object text.
    std::string Value;
    std::string Version;
    int PermissionRead = 0;
    int PermissionWrite = 0;
    std::string CreateTime;
    std::string UpdateTime;
};
using IApiStorageObject = ApiStorageObject;

struct ApiStorageObjects {
    std::vector<ApiStorageObject> Objects;
};

// One page of a listing; `Cursor` asks for the next one and is empty on the last.
struct ApiStorageObjectList {
    std::vector<ApiStorageObject> Objects;
    std::string Cursor;
};

}  // namespace Platform::Services::GameServer
