#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Quillmoor/PlayerProfile/IReadOnlyPublicProfile.h"

namespace Tarnwick::Quillmoor::PlayerProfile {

// Other players' public profiles by game-server user id, kept for a few minutes after each lookup.
class IPlayerProfilesController {
public:
    using ProfileMap = std::unordered_map<std::string, PublicProfileOption>;

    virtual ~IPlayerProfilesController() = default;

    // An entry for every id that is cached and still valid or that the server returned; ids the server
    // does not know are absent. One server lookup covers all the others; none when every id is cached.
    virtual Platform::Async::Task<ProfileMap> GetPlayerProfilesAsync(
        std::vector<std::string> ids, Platform::Async::CancellationToken ct) = 0;
    // The cached answer without a server call, even an expired one (which warns); none when never
    // fetched or when the account has no public record.
    [[nodiscard]] virtual PublicProfileOption GetPlayerProfileCached(const std::string& userId) const = 0;

protected:
    IPlayerProfilesController() = default;
    IPlayerProfilesController(const IPlayerProfilesController&) = default;
    IPlayerProfilesController& operator=(const IPlayerProfilesController&) = default;
};

}  // namespace Tarnwick::Quillmoor::PlayerProfile
