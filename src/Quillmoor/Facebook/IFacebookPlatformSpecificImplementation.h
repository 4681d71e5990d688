#pragma once

#include <string>
#include <vector>

#include "Common/Option/Option.h"
#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"

namespace Tarnwick::Quillmoor::Facebook {

// The SDK calls that differ by platform.
class IFacebookPlatformSpecificImplementation {
public:
    virtual ~IFacebookPlatformSpecificImplementation() = default;

    // The token the game server accepts for a social login; none when there is no usable one.
    [[nodiscard]] virtual Tarnwick::Common::Option<std::string> TokenStringForAuthentication() const = 0;
    // Completes whatever the player did in the SDK's dialog; read IsLoggedIn afterwards.
    [[nodiscard]] virtual Platform::Async::Task<> LogIn(std::vector<std::string> permissions,
                                                        Platform::Async::CancellationToken ct) = 0;
    [[nodiscard]] virtual Platform::Async::Task<std::vector<std::string>> GetFriendIDs(
        Platform::Async::CancellationToken ct) = 0;

protected:
    IFacebookPlatformSpecificImplementation() = default;
    IFacebookPlatformSpecificImplementation(const IFacebookPlatformSpecificImplementation&) = default;
    IFacebookPlatformSpecificImplementation& operator=(const IFacebookPlatformSpecificImplementation&) =
        default;
};

}  // namespace Tarnwick::Quillmoor::Facebook
