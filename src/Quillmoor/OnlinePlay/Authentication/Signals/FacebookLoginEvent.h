#pragma once

#include <memory>
#include <utility>

namespace Tarnwick::Quillmoor::Authentication::Signals {

// The social network's login answer. Declared for the social login; nothing fires or hears it yet.
struct FacebookLoginEvent {
    // The social network's access token object; its type belongs to the social-network layer.
    std::shared_ptr<const void> AccessToken;

    FacebookLoginEvent() = default;
    explicit FacebookLoginEvent(std::shared_ptr<const void> accessToken)
        : AccessToken(std::move(accessToken)) {}
};

}  // namespace Tarnwick::Quillmoor::Authentication::Signals
