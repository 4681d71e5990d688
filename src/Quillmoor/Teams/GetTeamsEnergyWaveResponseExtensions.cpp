/*
 * Turns the server's energy-wave reply into a TeamsEnergyWave in two stages. It first asks for the
 * profiles of all members in one lookup and indexes them by player id, then walks the reply's own
 * member order and joins each entry with its profile, cheer time and state. The lookup may fail
 * without stopping the second stage; cancellation does stop it.
 */
#include "Quillmoor/Teams/GetTeamsEnergyWaveResponseExtensions.h"

#include <exception>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "Common/Logging/TWDebug.h"
#include "Platform/Async/OperationCanceledException.h"
#include "Quillmoor/OnlinePlay/IOnlinePlayController.h"
#include "Quillmoor/PlayerProfile/PublicProfile.h"
#include "Quillmoor/Teams/TeamsEnergyWave.h"
#include "Quillmoor/Teams/TeamsEnergyWaveResult.h"

namespace Tarnwick::Quillmoor::Teams {

using Tarnwick::Common::Option;

namespace {

// A tick is 100 nanoseconds, so a second has 10,000,000 of them: 90 seconds become 900,000,000
// ticks after the epoch.
Platform::DateTime FromUnixSeconds(int64_t seconds) {
    return Platform::DateTime::UnixEpoch().AddTicks(seconds * 10'000'000LL);
}

}  // namespace

TeamsEnergyWaveContributionState GetTeamsEnergyWaveResponseExtensions::ToTeamsEnergyWaveContributionState(
    std::string_view state) {
    if (state == "sitting") {
        return TeamsEnergyWaveContributionState::Pending;
    }
    if (state == "cheered") {
        return TeamsEnergyWaveContributionState::Contributed;
    }
    if (state == "collected") {
        // The states are flags. Collecting implies having cheered, so a check for Contributed also
        // holds for a member who has collected.
        return TeamsEnergyWaveContributionState::Contributed | TeamsEnergyWaveContributionState::Claimed;
    }
    return TeamsEnergyWaveContributionState::None;
}

// The arguments are taken by value so that they live in the coroutine across the await; users
// below refers into result. The reply must carry users, startTime, duration and cooldown, since
// their value() calls are outside the try.
Platform::Async::Task<std::shared_ptr<TeamsEnergyWave>>
GetTeamsEnergyWaveResponseExtensions::ToTeamsEnergyWave(
    TeamsEnergyWaveResult result, std::shared_ptr<OnlinePlay::IOnlinePlayController> onlinePlayController,
    Platform::Async::CancellationToken ct) {
    const auto& users = result.users.value();
    std::vector<std::string> ids = result.UserOrder();
    std::map<std::string, PlayerProfile::PublicProfileOption> profiles;
    try {
        auto lookup = onlinePlayController->GetUserProfiles(ids, std::vector<std::string>(), ct);
        const auto found = co_await lookup;
        for (const auto& answer : found.Profiles) {
            for (const auto& playerId : answer.PlayerId()) {
                // One answer may name several player ids, and each gets its own copy of the
                // profile, which outlives found. If an id comes twice, the last answer wins.
                profiles[playerId] = answer.Profile().Match(
                    [](const PlayerProfile::PublicProfile& profile) {
                        return PlayerProfile::PublicProfileOption(
                            std::make_shared<const PlayerProfile::PublicProfile>(profile));
                    },
                    [] { return PlayerProfile::PublicProfileOption(); });
            }
        }
    } catch (const Platform::Async::OperationCanceledException&) {
        // Passed on ahead of the general handler, so that a cancelled call does not end as a wave
        // without profiles.
        throw;
    } catch (const std::exception& error) {
        TWDebug::LogWarning(std::string("The energy wave's members are shown without profiles: ") +
                            error.what());
    }
    auto wave = std::make_shared<TeamsEnergyWave>(FromUnixSeconds(result.startTime.value()),
                                                  result.duration.value(), result.cooldown.value());
    for (const auto& id : ids) {
        // Each id from UserOrder must also be a key of users, as at() requires.
        const auto& entry = users.at(id);
        const auto profile = profiles.find(id);
        Option<Platform::DateTime> cheered;
        if (entry.cheeredTime) {
            cheered = FromUnixSeconds(*entry.cheeredTime);
        }
        // A member is added even when data is missing. With ids a and b and a profile for b only,
        // a still comes first, with an empty profile; a missing cheer time stays empty and a
        // missing state becomes None.
        wave->AddUser(std::make_shared<const TeamsEnergyWavePlayerState>(
            id, profile == profiles.end() ? PlayerProfile::PublicProfileOption() : profile->second,
            std::move(cheered), ToTeamsEnergyWaveContributionState(entry.state.value_or(std::string()))));
    }
    co_return wave;
}

}  // namespace Tarnwick::Quillmoor::Teams
