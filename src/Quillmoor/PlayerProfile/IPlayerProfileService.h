#pragma once

#include <string>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"

namespace Tarnwick::Quillmoor::PlayerProfile {

// The player's own game-server account.
class IPlayerProfileService {
public:
    virtual ~IPlayerProfileService() = default;

    // Sets the account's avatar URL to the avatar name; without a connection nothing is sent. Server and
    // transport errors fail the task.
    virtual Platform::Async::Task<> UpdateAvatar(std::string avatarName,
                                                 Platform::Async::CancellationToken ct) = 0;

protected:
    IPlayerProfileService() = default;
    IPlayerProfileService(const IPlayerProfileService&) = default;
    IPlayerProfileService& operator=(const IPlayerProfileService&) = default;
};

}  // namespace Tarnwick::Quillmoor::PlayerProfile
