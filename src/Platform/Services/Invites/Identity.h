#pragma once

#include <string>
#include <utility>

namespace Platform::Services::Invites {

// An identity the invite service signs a user in with: a provider, the user's id there and a token that
// proves it.
struct Identity {
    std::string ProviderId;
    std::string ProviderUserId;
    std::string AccessToken;

    static Identity Custom(std::string providerId, std::string userId, std::string accessToken) {
        return Identity{std::move(providerId), std::move(userId), std::move(accessToken)};
    }
};

}  // namespace Platform::Services::Invites
