#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Platform/Di/Inject.h"
#include "Platform/Di/Interfaces.h"
#include "Quillmoor/Facebook/IFacebookPlatformSpecificImplementation.h"

namespace Platform::Services::SocialNetwork {
class ISocialNetworkSdk;
}

namespace Tarnwick::Quillmoor::Facebook {

// The SDK's classic access token and its graph API.
class FacebookDefaultImplementation final : public IFacebookPlatformSpecificImplementation {
public:
    using Inject = Platform::Di::Inject<Platform::Services::SocialNetwork::ISocialNetworkSdk>;
    using Interfaces = Platform::Di::Interfaces<IFacebookPlatformSpecificImplementation>;

    explicit FacebookDefaultImplementation(
        std::shared_ptr<Platform::Services::SocialNetwork::ISocialNetworkSdk> sdk);

    [[nodiscard]] Tarnwick::Common::Option<std::string> TokenStringForAuthentication() const override;
    [[nodiscard]] Platform::Async::Task<> LogIn(std::vector<std::string> permissions,
                                                Platform::Async::CancellationToken ct) override;
    // The ids of the first page of the friends query; entries that are not objects with a text "id" are
    // skipped.
    [[nodiscard]] Platform::Async::Task<std::vector<std::string>> GetFriendIDs(
        Platform::Async::CancellationToken ct) override;

private:
    std::shared_ptr<Platform::Services::SocialNetwork::ISocialNetworkSdk> sdk_;
};

}  // namespace Tarnwick::Quillmoor::Facebook
