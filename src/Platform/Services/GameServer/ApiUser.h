#pragma once

#include <string>
#include <vector>

namespace Platform::Services::GameServer {

// A user account as other players see it. Absent texts are empty.
struct ApiUser {
    std::string Id;
    std::string Username;
    std::string DisplayName;
    std::string AvatarUrl;
    std::string LangTag;
    std::string Location;
    std::string Timezone;
    // A JSON object as text.
    std::string Metadata;
    std::string FacebookId;
    std::string GoogleId;
    std::string GamecenterId;
    std::string SteamId;
    std::string FacebookInstantGameId;
    std::string AppleId;
    bool Online = false;
    int EdgeCount = 0;
    std::string CreateTime;
    std::string UpdateTime;
};
using IApiUser = ApiUser;

struct ApiUsers {
    std::vector<ApiUser> Users;
};

}  // namespace Platform::Services::GameServer
