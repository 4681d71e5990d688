#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "server/AccountStore.h"
#include "server/ApiError.h"
#include "server/GroupRecord.h"

namespace Quillmoor::Server {

class Database;
class IServerClock;

// What a team's leader sets: the team's own data, kept in its group's metadata, and the group's open flag
// and avatar.
struct TeamDetails {
    std::string TeamName;
    std::string AvatarUrl;
    bool Open = false;
    int MinLevel = 0;
    uint64_t TagsBitmask = 0;
};

// A free search over the teams.
struct TeamSearch {
    // Lower-case; empty finds every team.
    std::string NameContains;
    bool NonFullOnly = false;
    bool OpenOnly = false;
    // Teams that carry every one of these tags.
    uint64_t TagsBitmask = 0;
};

// One event of a team's activity feed.
struct TeamTimelineEvent {
    std::string MessageKey;
    // A JSON object of texts.
    std::string Args = "{}";
    int64_t Time = 0;
    // The player the event is about, when there is one.
    std::optional<std::string> UserId;
    std::string UserAvatarUrl;
};

// Teams are groups: who is in which, in what state, and what happened in each. Every call runs inside the
// request's transaction, so a refusal leaves nothing changed. A user holds at most one entry: a membership
// or one join request.
class TeamStore {
public:
    static constexpr int RecommendedPageSize = 20;
    static constexpr int MaxSearchResults = 50;
    static constexpr int MaxTimelineEvents = 100;
    static constexpr int64_t TimelineSeconds = 14 * 24 * 3600;
    static constexpr int MinLevelLimit = 999;
    static constexpr int TeamCodeLength = 6;

    TeamStore(Database& db, const IServerClock& clock, int maxTeamMembers)
        : db_(db), clock_(clock), accounts_(db, clock), maxTeamMembers_(maxTeamMembers) {}

    // The groups of a user (any user may be asked about), `limit` at a time from `cursor`.
    ApiResult<GroupPage<UserGroup>> ListUserGroups(const std::string& userId, int limit,
                                                   std::optional<int> state, const std::string& cursor) const;
    // The users of a group, ordered by state and then by when they came.
    ApiResult<GroupPage<GroupUser>> ListGroupUsers(const std::string& groupId, int limit,
                                                   std::optional<int> state, const std::string& cursor) const;

    // An open team takes the caller as a member, a closed one files a join request.
    ApiResult<void> Join(const std::string& callerId, const std::string& groupId);
    // A member leaves, a requester withdraws; a leader alone in the team takes the team with them.
    ApiResult<void> Leave(const std::string& callerId, const std::string& groupId);
    ApiResult<void> Delete(const std::string& callerId, const std::string& groupId);
    // Accepts join requests; the caller leads the team.
    ApiResult<void> Add(const std::string& callerId, const std::string& groupId,
                        const std::vector<std::string>& userIds);
    // Removes members or rejects join requests; the caller leads the team.
    ApiResult<void> Kick(const std::string& callerId, const std::string& groupId,
                         const std::vector<std::string>& userIds);

    // A new team under a fresh code, led by the caller. `details` are checked already.
    ApiResult<GroupRecord> Create(const std::string& callerId, const TeamDetails& details);
    ApiResult<GroupRecord> Update(const std::string& callerId, const std::string& groupId,
                                  const TeamDetails& details);
    // The caller, the team's leader, hands the team to one of its members.
    ApiResult<void> ChangeLeader(const std::string& callerId, const std::string& newLeaderId);

    // Open teams with room first, then the others; oldest first.
    [[nodiscard]] std::vector<GroupRecord> Recommended(int offset) const;
    // At most MaxSearchResults teams, oldest first.
    [[nodiscard]] std::vector<GroupRecord> Search(const TeamSearch& search) const;
    // The feed of the caller's team (membership, not a request): the last TimelineSeconds, at most
    // MaxTimelineEvents of the newest, oldest first. None outside a team.
    [[nodiscard]] std::optional<std::vector<TeamTimelineEvent>> TimelineOf(const std::string& userId) const;
    // `args`: a JSON object of texts; `userId`: who the event is about, when it is about someone; `time`:
    // when it happened, now unless given.
    void AddTimelineEvent(const std::string& groupId, const std::string& messageKey,
                          const nlohmann::json& args, const std::optional<std::string>& userId,
                          std::optional<int64_t> time = std::nullopt);
    // The members (leader included, join requests not) in the order they came.
    [[nodiscard]] std::vector<std::string> MemberIds(const std::string& groupId) const;
    // The name other players know the player by: the published town name, else the display name.
    [[nodiscard]] std::string ShownName(const std::string& userId) const;

    // The one entry a user holds.
    [[nodiscard]] std::optional<UserGroup> EntryOf(const std::string& userId) const;
    [[nodiscard]] std::optional<GroupRecord> Find(const std::string& groupId) const;

private:
    // A call of a leader (super-admin or admin) of the group on some of its users.
    [[nodiscard]] ApiResult<void> CheckLeaderOf(const std::string& callerId, const std::string& groupId,
                                                const std::vector<std::string>& userIds) const;
    [[nodiscard]] std::optional<int> StateIn(const std::string& groupId, const std::string& userId) const;
    [[nodiscard]] int CountMembers(const std::string& groupId) const;
    [[nodiscard]] bool TeamNameTaken(const std::string& teamName, const std::string& exceptGroupId) const;
    // The team code of a new group: random, not taken.
    [[nodiscard]] ApiResult<std::string> NewTeamCode() const;
    void SetState(const std::string& groupId, const std::string& userId, GroupState state);
    void RemoveEntry(const std::string& groupId, const std::string& userId);
    void RemoveGroup(const std::string& groupId);
    // A join or an accepted request: the feed's "Join" and the member-count events it reaches.
    void RecordJoin(const GroupRecord& group, const std::string& userId);
    [[nodiscard]] int64_t MinLevelOf(const std::string& groupId) const;
    // The player level other players see, when the account publishes one.
    [[nodiscard]] std::optional<int64_t> PublishedLevel(const std::string& userId) const;

    Database& db_;
    const IServerClock& clock_;
    // Its own view of the accounts: the context that holds both stores may move.
    AccountStore accounts_;
    int maxTeamMembers_;
};

}  // namespace Quillmoor::Server
