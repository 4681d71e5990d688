#pragma once

#include <memory>

#include "Quillmoor/PlayerProfile/IPlayerProfilesController.h"
#include "Quillmoor/Teams/TeamsServiceTimelineMessage.h"

namespace Tarnwick::Quillmoor::Teams::Timeline {

// The cached public profile of the player an event is about; null without a user id or a cached profile.
// Only the cache is read: the source fills it before the messages are made.
[[nodiscard]] inline std::shared_ptr<const PlayerProfile::IReadOnlyPublicProfile> CachedProfileOf(
    const PlayerProfile::IPlayerProfilesController& profiles,
    const TeamsServiceTimelineMessage& serviceMessage) {
    for (const auto& context : serviceMessage.Context()) {
        for (const std::string& userId : context.UserId()) {
            return profiles.GetPlayerProfileCached(userId).GetOrElse(nullptr);
        }
    }
    return nullptr;
}

}  // namespace Tarnwick::Quillmoor::Teams::Timeline
