#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"

namespace Tarnwick::Quillmoor::PlayerProfile {

class IGetUsersResponse;

// Looks game-server users up by id.
class IPlayerProfilesService {
public:
    virtual ~IPlayerProfilesService() = default;

    // One lookup carrying the ids as given; ids the server does not know are left out of the answer.
    virtual Platform::Async::Task<std::shared_ptr<const IGetUsersResponse>> GetUsersAsync(
        std::vector<std::string> ids, Platform::Async::CancellationToken ct) = 0;

protected:
    IPlayerProfilesService() = default;
    IPlayerProfilesService(const IPlayerProfilesService&) = default;
    IPlayerProfilesService& operator=(const IPlayerProfilesService&) = default;
};

}  // namespace Tarnwick::Quillmoor::PlayerProfile
