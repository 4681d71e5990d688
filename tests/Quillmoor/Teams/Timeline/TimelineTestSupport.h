/*
 * Supplies the server source tests with a fake profile controller and a builder for server events.
 * A profile moves one way through the fake: Know places it among the known ones, a lookup copies
 * it into the cache, and the cached read looks only there. A test can therefore tell whether the
 * lookup came before the profiles were needed.
 */
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Async/Task.h"
#include "Quillmoor/PlayerProfile/IPlayerProfilesController.h"
#include "Quillmoor/PlayerProfile/PublicProfile.h"
#include "Quillmoor/Teams/TeamsServiceTimelineMessage.h"

namespace Tarnwick::Quillmoor::Teams::Timeline::Testing {

// Other players' profiles: `known` ones come back from a lookup and land in the cache; each lookup's ids
// are kept.
class FakePlayerProfiles final : public PlayerProfile::IPlayerProfilesController {
public:
    Platform::Async::Task<ProfileMap> GetPlayerProfilesAsync(std::vector<std::string> ids,
                                                             Platform::Async::CancellationToken) override {
        // Recorded as asked, before any filtering, so unknown ids and the grouping into calls can
        // both be checked.
        lookups.push_back(ids);
        ProfileMap found;
        for (const auto& id : ids) {
            // An unknown id is missing from the result; it does not appear with an empty option.
            const auto profile = known.find(id);
            if (profile != known.end()) {
                cache[id] = profile->second;
                found[id] = PlayerProfile::PublicProfileOption(profile->second);
            }
        }
        return Platform::Async::Task<ProfileMap>::FromResult(std::move(found));
    }
    // Finds nothing for a known player until a lookup has asked for that id.
    [[nodiscard]] PlayerProfile::PublicProfileOption GetPlayerProfileCached(
        const std::string& userId) const override {
        const auto profile = cache.find(userId);
        if (profile == cache.end()) {
            return {};
        }
        return PlayerProfile::PublicProfileOption(profile->second);
    }

    // A player whose profile the server knows, under the town name.
    void Know(const std::string& userId, const std::string& townName) {
        auto profile = std::make_shared<PlayerProfile::PublicProfile>();
        profile->SetTownName(townName);
        known[userId] = profile;
    }

    std::map<std::string, std::shared_ptr<const PlayerProfile::IReadOnlyPublicProfile>> known;
    std::map<std::string, std::shared_ptr<const PlayerProfile::IReadOnlyPublicProfile>> cache;
    std::vector<std::vector<std::string>> lookups;
};

// A server feed event at `unixSeconds`, about `userId` when given.
inline TeamsServiceTimelineMessage ServerMessage(
    const std::string& key, int64_t unixSeconds, std::optional<std::string> userId = std::nullopt,
    std::map<std::string, std::optional<std::string>> args = {}) {
    TeamsServiceTimelineMessage message;
    message.messageKey = key;
    message.time = unixSeconds;
    // An empty map leaves the event's arguments as they were by default, so this builder cannot
    // express "arguments present but empty".
    if (!args.empty()) {
        message.args = std::move(args);
    }
    // Without a user the event has no context at all. A blank id such as "  " still counts as
    // given and creates one.
    if (userId) {
        message.context = TeamsServiceTimelineMessageContext();
        message.context->userId = userId;
    }
    return message;
}

}  // namespace Tarnwick::Quillmoor::Teams::Timeline::Testing
