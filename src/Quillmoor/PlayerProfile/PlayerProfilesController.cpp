/*
 * Answers lookups of players' public profiles from a cache first and from the profiles service for
 * the rest. GetPlayerProfilesAsync splits the ids into valid cache hits and missing ones, sends
 * the missing ids in one request, stores what came back through UpdateCache and returns both parts
 * merged. GetPlayerProfileCached reads the same cache without a request.
 */
#include "Quillmoor/PlayerProfile/PlayerProfilesController.h"

#include <stdexcept>
#include <utility>

#include "Common/Caching/TimeoutCacheValidator.h"
#include "Quillmoor/PlayerProfile/IGetUsersResponse.h"
#include "Quillmoor/PlayerProfile/IPlayerProfilesService.h"
#include "Quillmoor/PlayerProfile/IUser.h"
#include "Quillmoor/Time/ITimeController.h"

namespace Tarnwick::Quillmoor::PlayerProfile {

using Platform::Async::Task;

const Platform::TimeSpan PlayerProfilesController::CacheDuration = Platform::TimeSpan::FromMinutes(5);

PlayerProfilesController::PlayerProfilesController(
    std::shared_ptr<IPlayerProfilesService> playerProfilesService,
    std::shared_ptr<Tarnwick::Time::ITimeController> timeController)
    : playerProfilesService_(std::move(playerProfilesService)), timeController_(std::move(timeController)) {
    if (!playerProfilesService_ || !timeController_) {
        throw std::invalid_argument("PlayerProfilesController needs the profiles service and the clock");
    }
}

Task<IPlayerProfilesController::ProfileMap> PlayerProfilesController::GetPlayerProfilesAsync(
    std::vector<std::string> ids, Platform::Async::CancellationToken ct) {
    ProfileMap profiles;
    for (const auto& id : ids) {
        const auto cached = cache_.find(id);
        if (cached != cache_.end() && cached->second.IsValid()) {
            profiles.emplace(id, cached->second.Value());
        }
    }
    // In the caller's order, an id given twice sent twice: the lookup carries exactly what was asked.
    std::vector<std::string> missing;
    for (const auto& id : ids) {
        if (!profiles.contains(id)) {
            missing.push_back(id);
        }
    }
    // An empty id list ends here too, without a request.
    if (missing.empty()) {
        co_return profiles;
    }

    const std::shared_ptr<const IGetUsersResponse> response =
        co_await playerProfilesService_->GetUsersAsync(std::move(missing), ct);
    ProfileMap fetched;
    if (response) {
        for (const auto& user : response->Users()) {
            // A user answered twice keeps its first record.
            if (user && !user->Id().empty()) {
                // An empty profile is kept as well, so a known user without one is not asked for
                // again while the entry is valid. An id the server leaves out gets no new entry
                // and is sent again next time.
                fetched.emplace(user->Id(), user->PublicProfile());
            }
        }
    }
    // Must come before the loop below, which moves the profiles out of fetched; afterwards the
    // cache would store moved-from values.
    UpdateCache(fetched);
    for (auto& [id, profile] : fetched) {
        profiles.insert_or_assign(id, std::move(profile));
    }
    co_return profiles;
}

PublicProfileOption PlayerProfilesController::GetPlayerProfileCached(const std::string& userId) const {
    const auto cached = cache_.find(userId);
    if (cached == cache_.end()) {
        return {};
    }
    // IsValid is not checked here, unlike in the asynchronous lookup, so an entry past its end
    // time is read as well.
    return cached->second.Value();
}

void PlayerProfilesController::UpdateCache(const ProfileMap& fetched) {
    // One end time serves the whole batch: users stored at 12:00 all get 12:05.
    const Platform::DateTime endTime = timeController_->CurrentUtc() + CacheDuration;
    for (const auto& [id, profile] : fetched) {
        auto validator =
            std::make_shared<const Tarnwick::Common::TimeoutCacheValidator>(endTime, timeController_);
        cache_.insert_or_assign(
            id, Tarnwick::Common::CachedValue<PublicProfileOption>(profile, std::move(validator)));
    }
}

}  // namespace Tarnwick::Quillmoor::PlayerProfile
