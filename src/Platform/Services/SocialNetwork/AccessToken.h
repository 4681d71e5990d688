#pragma once

#include <cstdint>
#include <string>

namespace Platform::Services::SocialNetwork {

// The SDK's current access token: what the game server accepts for a social login.
struct AccessToken {
    std::string tokenString;
    std::string userId;
    // Unix seconds.
    int64_t expirationTime = 0;
};

}  // namespace Platform::Services::SocialNetwork
