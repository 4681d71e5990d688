#pragma once

#include <cstdint>
#include <string>

namespace Quillmoor::Server {

// One account as the server keeps it.
struct UserRecord {
    std::string Id;
    std::string Username;
    std::string DisplayName;
    std::string AvatarUrl;
    std::string LangTag;
    std::string Location;
    std::string Timezone;
    // A JSON object as text.
    std::string Metadata = "{}";
    std::string CustomId;
    std::string FacebookId;
    int64_t CreateTime = 0;
    int64_t UpdateTime = 0;
};

}  // namespace Quillmoor::Server
