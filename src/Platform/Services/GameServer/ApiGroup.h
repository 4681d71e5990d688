#pragma once

#include <string>

namespace Platform::Services::GameServer {

// A group (a team) as the server keeps it. Absent texts are empty.
struct ApiGroup {
    std::string Id;
    std::string CreatorId;
    // Unique on the server.
    std::string Name;
    std::string Description;
    std::string LangTag;
    // A JSON object as text; may be empty.
    std::string Metadata;
    std::string AvatarUrl;
    bool Open = false;
    // Members now in the group.
    int EdgeCount = 0;
    int MaxCount = 0;
    std::string CreateTime;
    std::string UpdateTime;
};
using IApiGroup = ApiGroup;

}  // namespace Platform::Services::GameServer
