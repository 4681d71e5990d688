#pragma once

#include <string>
#include <vector>

namespace Platform::Services::GameServer {

// The server's acknowledgement of one written object, with its new version.
struct ApiStorageObjectAck {
    std::string Collection;
    std::string Key;
    std::string Version;
    std::string UserId;
    std::string CreateTime;
    std::string UpdateTime;
};
using IApiStorageObjectAck = ApiStorageObjectAck;

struct ApiStorageObjectAcks {
    std::vector<ApiStorageObjectAck> Acks;
};

}  // namespace Platform::Services::GameServer
