#pragma once

#include <nlohmann/json.hpp>

namespace Platform::Services::LiveOps {

// One active remote config of the service: its members as the service delivered them.
struct RemoteConfig {
    nlohmann::ordered_json Json = nlohmann::ordered_json::object();
};

}  // namespace Platform::Services::LiveOps
