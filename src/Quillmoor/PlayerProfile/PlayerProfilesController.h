/*
 * Declares a profile lookup with two ways in: an asynchronous one that may ask the profiles
 * service, and a synchronous one that reads what earlier lookups left behind. Both work on one map
 * keyed by user id, which the asynchronous path fills.
 */
#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "Common/Caching/CachedValue.h"
#include "Platform/Core/TimeSpan.h"
#include "Platform/Di/Inject.h"
#include "Platform/Di/Interfaces.h"
#include "Quillmoor/PlayerProfile/IPlayerProfilesController.h"
#include "Quillmoor/PlayerProfile/IPlayerProfilesService.h"
#include "Quillmoor/Time/ITimeController.h"

namespace Tarnwick::Quillmoor::PlayerProfile {

// Other players' public profiles, each answer kept for five minutes by the server-corrected clock. Entries
// are replaced by the next lookup of the same user and never removed.
class PlayerProfilesController final : public IPlayerProfilesController {
public:
    using Inject = Platform::Di::Inject<IPlayerProfilesService, Tarnwick::Time::ITimeController>;
    using Interfaces = Platform::Di::Interfaces<IPlayerProfilesController>;

    static const Platform::TimeSpan CacheDuration;

    PlayerProfilesController(std::shared_ptr<IPlayerProfilesService> playerProfilesService,
                             std::shared_ptr<Tarnwick::Time::ITimeController> timeController);

    Platform::Async::Task<ProfileMap> GetPlayerProfilesAsync(std::vector<std::string> ids,
                                                             Platform::Async::CancellationToken ct) override;
    // Sends nothing and waits for nothing; the result is empty until a lookup has stored the user.
    [[nodiscard]] PublicProfileOption GetPlayerProfileCached(const std::string& userId) const override;

private:
    // Gives every fetched entry a fresh end time, replacing an older entry for the same id.
    void UpdateCache(const ProfileMap& fetched);

    std::shared_ptr<IPlayerProfilesService> playerProfilesService_;
    std::shared_ptr<Tarnwick::Time::ITimeController> timeController_;
    // The cached value is itself optional, so a user known to have no profile differs from a user
    // with no entry.
    std::unordered_map<std::string, Tarnwick::Common::CachedValue<PublicProfileOption>> cache_;
};

}  // namespace Tarnwick::Quillmoor::PlayerProfile
