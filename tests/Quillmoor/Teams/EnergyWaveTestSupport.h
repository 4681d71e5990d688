/*
 * Builds energy waves for tests from one list of members, in two ways. WaveReply writes a JSON
 * reply and runs it through the real response reader, while MakeWave skips JSON and fills the wave
 * object directly. Both take start and cheer times in Unix seconds.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Quillmoor/Teams/TeamsEnergyWave.h"
#include "Quillmoor/Teams/TeamsEnergyWaveResult.h"

namespace Tarnwick::Quillmoor::Teams::Testing {

// MakeWave knows the states "sitting", "cheered" and "collected"; `cheered` stays empty for a
// member without a cheer time.
struct WaveMember {
    std::string id;
    std::string state;
    std::optional<int64_t> cheered;
};

// The reply the server would send: a wave from `start` (Unix seconds) with its members in order.
inline TeamsEnergyWaveResult WaveReply(int64_t start, int32_t duration, int32_t cooldown,
                                       const std::vector<WaveMember>& members) {
    std::string users;
    for (const auto& member : members) {
        // The comma depends on whether text is already there, so the first member gets none. A
        // member "a" who cheered at 110 becomes "a":{"state":"cheered","cheeredTime":110}. Values
        // are inserted unescaped, so ids and states must not contain quotes or backslashes.
        users += (users.empty() ? "" : ",") + ("\"" + member.id + "\":{\"state\":\"" + member.state + "\"") +
                 (member.cheered ? ",\"cheeredTime\":" + std::to_string(*member.cheered) : std::string()) +
                 "}";
    }
    const std::string payload = "{\"startTime\":" + std::to_string(start) +
                                ",\"duration\":" + std::to_string(duration) +
                                ",\"cooldown\":" + std::to_string(cooldown) + ",\"users\":{" + users + "}}";
    auto read = TeamsEnergyWaveResult::EnergyWaveResultFromResponse(payload);
    // A reply that yields no value comes back as a default result, not as an error.
    return read.Value().GetOrElse(TeamsEnergyWaveResult());
}

inline Platform::DateTime At(int64_t unixSeconds) {
    return Platform::DateTime::FromUnixTimeSeconds(unixSeconds);
}

// A converted wave without profiles.
inline std::shared_ptr<TeamsEnergyWave> MakeWave(int64_t start, int32_t duration, int32_t cooldown,
                                                 const std::vector<WaveMember>& members) {
    auto wave = std::make_shared<TeamsEnergyWave>(At(start), duration, cooldown);
    for (const auto& member : members) {
        // "collected" sets two flags, Contributed and Claimed, and an unknown state gives None.
        const auto state = member.state == "sitting"     ? TeamsEnergyWaveContributionState::Pending
                           : member.state == "cheered"   ? TeamsEnergyWaveContributionState::Contributed
                           : member.state == "collected" ? TeamsEnergyWaveContributionState::Contributed |
                                                               TeamsEnergyWaveContributionState::Claimed
                                                         : TeamsEnergyWaveContributionState::None;
        // Time and state are independent: "cheered" without a time gives Contributed with an empty
        // time.
        Tarnwick::Common::Option<Platform::DateTime> cheered;
        if (member.cheered) {
            cheered = At(*member.cheered);
        }
        wave->AddUser(std::make_shared<const TeamsEnergyWavePlayerState>(
            member.id, PlayerProfile::PublicProfileOption(), cheered, state));
    }
    return wave;
}

}  // namespace Tarnwick::Quillmoor::Teams::Testing
