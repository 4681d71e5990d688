/*
 * Runs a team's timed waves: one member opens a wave, others cheer while it lasts, and those who
 * cheered collect once its duration is over. Each public call first resolves the caller's group
 * and then works on that group's newest wave, so older waves are out of reach. No timer runs here:
 * the end of a wave is recorded by the first call that finds it past. A user's state moves from
 * sitting to cheered to collected, and the wave is answered as JSON.
 */
#include "server/EnergyWaveStore.h"

#include <nlohmann/json.hpp>

#include "server/Database.h"
#include "server/GroupRecord.h"
#include "server/IServerClock.h"
#include "server/TeamStore.h"

namespace Quillmoor::Server {
namespace {

using nlohmann::json;

// These words are both stored in the state column and sent in replies, so changing one affects
// existing rows as well as the client.
constexpr const char* kSitting = "sitting";
constexpr const char* kCheered = "cheered";
constexpr const char* kCollected = "collected";

}  // namespace

ApiResult<std::string> EnergyWaveStore::GroupOf(const std::string& callerId) const {
    const auto entry = teams_.EntryOf(callerId);
    // States are compared by number: any value above Member counts as not being in the team.
    if (!entry || entry->State > int(GroupState::Member)) {
        return Errors::FailedPrecondition("not in a team");
    }
    return entry->Group.Id;
}

std::optional<EnergyWaveStore::Wave> EnergyWaveStore::LatestWave(const std::string& groupId) const {
    auto query = db_.Prepare(
        "SELECT id, start_time, duration, cooldown, end_recorded FROM energy_waves WHERE group_id = ?1 ORDER "
        "BY "
        "id DESC LIMIT 1");
    query.Bind(1, groupId);
    if (!query.Step()) {
        return std::nullopt;
    }
    return Wave{query.Int(0), query.Int(1), query.Int(2), query.Int(3), query.Int(4) != 0};
}

void EnergyWaveStore::RecordEnd(const std::string& groupId, const Wave& wave) {
    const int64_t end = wave.StartTime + wave.Duration;
    // The end second itself does not count as past: a wave started at 1000 with duration 60 is
    // recorded from 1061 on.
    if (wave.EndRecorded || clock_.NowUnixSeconds() <= end) {
        return;
    }
    // The stored flag keeps later calls from adding the event again. The event carries the
    // computed end, not the time of the call that noticed it.
    db_.Prepare("UPDATE energy_waves SET end_recorded = 1 WHERE id = ?1").Bind(1, wave.Id).Run();
    teams_.AddTimelineEvent(groupId, "CheerEnd", json::object(), std::nullopt, end);
}

// Gives nullopt for a user without a row in this wave, such as one who joined the team after it
// started.
std::optional<std::string> EnergyWaveStore::StateOf(int64_t waveId, const std::string& userId) const {
    auto query = db_.Prepare("SELECT state FROM energy_wave_users WHERE wave_id = ?1 AND user_id = ?2");
    query.Bind(1, waveId).Bind(2, userId);
    if (!query.Step()) {
        return std::nullopt;
    }
    return query.Text(0);
}

void EnergyWaveStore::SetState(int64_t waveId, const std::string& userId, const char* state,
                               std::optional<int64_t> cheered) {
    // A NULL fourth parameter makes COALESCE keep the stored time, so collecting does not erase
    // when the user cheered. Without a matching row nothing changes.
    auto update = db_.Prepare(
        "UPDATE energy_wave_users SET state = ?3, cheered_time = COALESCE(?4, cheered_time) WHERE wave_id = "
        "?1 AND "
        "user_id = ?2");
    update.Bind(1, waveId).Bind(2, userId).Bind(3, state);
    if (cheered) {
        update.Bind(4, *cheered);
    } else {
        update.BindNull(4);
    }
    update.Run();
}

std::string EnergyWaveStore::Reply(const Wave& wave) const {
    // Built in member order: the game lists the members as the reply does.
    nlohmann::ordered_json users = nlohmann::ordered_json::object();
    auto query = db_.Prepare(
        "SELECT user_id, state, cheered_time FROM energy_wave_users WHERE wave_id = ?1 ORDER BY position");
    query.Bind(1, wave.Id);
    while (query.Step()) {
        nlohmann::ordered_json user = {{"state", query.Text(1)}};
        if (!query.IsNull(2)) {
            user["cheeredTime"] = query.Int(2);
        }
        users[query.Text(0)] = std::move(user);
    }
    return nlohmann::ordered_json{{"startTime", wave.StartTime},
                                  {"duration", wave.Duration},
                                  {"cooldown", wave.Cooldown},
                                  {"users", std::move(users)}}
        .dump();
}

ApiResult<std::string> EnergyWaveStore::Get(const std::string& callerId) {
    auto group = GroupOf(callerId);
    if (!group) {
        return MakeUnexpected(group.Error());
    }
    const auto wave = LatestWave(group.Value());
    if (!wave) {
        // No wave yet is a success with an empty string, not an error.
        return std::string();
    }
    RecordEnd(group.Value(), *wave);
    return Reply(*wave);
}

ApiResult<std::string> EnergyWaveStore::CreateOrCheer(const std::string& callerId) {
    auto group = GroupOf(callerId);
    if (!group) {
        return MakeUnexpected(group.Error());
    }
    const std::string& groupId = group.Value();
    const int64_t now = clock_.NowUnixSeconds();
    auto wave = LatestWave(groupId);
    if (wave) {
        // Must come before the insert below: once a newer wave exists, LatestWave no longer
        // returns this one and its end would go unrecorded.
        RecordEnd(groupId, *wave);
    }
    // With start 1000, duration 60 and cooldown 30, cheering works through 1060, calls from 1061
    // to 1090 are refused, and 1091 opens a new wave.
    if (!wave || now > wave->StartTime + wave->Duration + wave->Cooldown) {
        db_.Prepare(
               "INSERT INTO energy_waves (group_id, start_time, duration, cooldown) VALUES (?1, ?2, ?3, ?4)")
            .Bind(1, groupId)
            .Bind(2, now)
            .Bind(3, times_.DurationSeconds)
            .Bind(4, times_.CooldownSeconds)
            .Run();
        // Read back for the id the insert gave it, which the user rows need.
        const auto created = LatestWave(groupId);
        int64_t position = 0;
        // The member list is fixed at this moment, and its order becomes the position that Reply
        // sorts by.
        for (const auto& memberId : teams_.MemberIds(groupId)) {
            db_.Prepare(
                   "INSERT INTO energy_wave_users (wave_id, user_id, position, state) VALUES (?1, ?2, ?3, "
                   "?4)")
                .Bind(1, created->Id)
                .Bind(2, memberId)
                .Bind(3, position++)
                .Bind(4, kSitting)
                .Run();
        }
        // SetState only updates, so the caller's row has to be inserted first.
        SetState(created->Id, callerId, kCheered, now);
        teams_.AddTimelineEvent(groupId, "CheerStart", json{{"PLAYER", teams_.ShownName(callerId)}},
                                callerId);
        return Reply(*created);
    }
    const bool active = wave->StartTime <= now && now <= wave->StartTime + wave->Duration;
    // A missing row compares unequal to sitting, so users outside the wave are refused just like
    // those who have already cheered.
    if (!active || StateOf(wave->Id, callerId) != std::optional<std::string>(kSitting)) {
        return Errors::FailedPrecondition("cannot cheer now");
    }
    SetState(wave->Id, callerId, kCheered, now);
    return Reply(*wave);
}

ApiResult<std::string> EnergyWaveStore::Collect(const std::string& callerId) {
    auto group = GroupOf(callerId);
    if (!group) {
        return MakeUnexpected(group.Error());
    }
    const auto wave = LatestWave(group.Value());
    if (!wave) {
        return Errors::FailedPrecondition("nothing to collect");
    }
    RecordEnd(group.Value(), *wave);
    // Collecting opens at the end second itself, 1060 in the example above, and has no deadline of
    // its own: it lasts until a newer wave replaces this one.
    if (clock_.NowUnixSeconds() < wave->StartTime + wave->Duration ||
        StateOf(wave->Id, callerId) != std::optional<std::string>(kCheered)) {
        return Errors::FailedPrecondition("nothing to collect");
    }
    // Leaving the cheered state is what makes a second collect fail; nullopt keeps the cheer time.
    SetState(wave->Id, callerId, kCollected, std::nullopt);
    return Reply(*wave);
}

}  // namespace Quillmoor::Server
