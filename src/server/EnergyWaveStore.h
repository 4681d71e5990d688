#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "server/ApiError.h"
#include "server/TeamStore.h"

namespace Quillmoor::Server {

class Database;
class IServerClock;

// How long a wave runs and how long the team waits after it.
struct EnergyWaveTimes {
    int64_t DurationSeconds = 3600;
    int64_t CooldownSeconds = 7200;
};

// The teams' energy waves: one row per wave of a group and one per member listed in it. A wave lists the
// members of its start in the order they joined; a member who joined later is not in it. Every call runs
// inside the request's transaction; each answers the wave as the game reads it ("startTime", "duration",
// "cooldown", "users" by id with "state" and "cheeredTime"), or an empty text for no wave.
class EnergyWaveStore {
public:
    EnergyWaveStore(Database& db, const IServerClock& clock, int maxTeamMembers, EnergyWaveTimes times)
        : db_(db), clock_(clock), teams_(db, clock, maxTeamMembers), times_(times) {}

    // The caller's team's latest wave.
    ApiResult<std::string> Get(const std::string& callerId);
    // No wave, or the last one past its cooldown: a new wave from now, cheered by the caller. A running
    // wave the caller has not cheered: the caller cheers. Anything else is refused.
    ApiResult<std::string> CreateOrCheer(const std::string& callerId);
    // An ended wave the caller cheered and has not collected: collected. Anything else is refused.
    ApiResult<std::string> Collect(const std::string& callerId);

private:
    struct Wave {
        int64_t Id = 0;
        int64_t StartTime = 0;
        int64_t Duration = 0;
        int64_t Cooldown = 0;
        bool EndRecorded = false;
    };

    // The caller's team, or "not in a team".
    ApiResult<std::string> GroupOf(const std::string& callerId) const;
    [[nodiscard]] std::optional<Wave> LatestWave(const std::string& groupId) const;
    // "CheerEnd" once per wave, timed at its end, by the first call after it.
    void RecordEnd(const std::string& groupId, const Wave& wave);
    [[nodiscard]] std::optional<std::string> StateOf(int64_t waveId, const std::string& userId) const;
    void SetState(int64_t waveId, const std::string& userId, const char* state,
                  std::optional<int64_t> cheered);
    [[nodiscard]] std::string Reply(const Wave& wave) const;

    Database& db_;
    const IServerClock& clock_;
    // Its own view of the teams: the context that holds both stores may move.
    TeamStore teams_;
    EnergyWaveTimes times_;
};

}  // namespace Quillmoor::Server
