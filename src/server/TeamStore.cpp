/*
 * Keeps teams, their members and join requests, and each team's activity feed in SQLite, and
 * decides who may join, leave, edit, kick and lead. The methods that change a team check first and
 * write afterwards, through shared helpers for setting a state, removing an entry and recording an
 * event. A player's standing is one row in group_users, whose state is a rank or a pending
 * request, and most of the checks read it. Nothing here opens a transaction, so a caller that
 * needs several writes to succeed or fail together must provide one.
 */
#include "server/TeamStore.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "Platform/Core/Base64.h"
#include "server/AccountStore.h"
#include "server/Crypto.h"
#include "server/Database.h"
#include "server/GiftingStore.h"
#include "server/IServerClock.h"
#include "server/TextRules.h"

namespace Quillmoor::Server {
namespace {

using nlohmann::json;

constexpr const char* kNotFound = "Group not found.";
constexpr const char* kAlreadyInTeam = "already in a team";
constexpr const char* kTeamFull = "team is full";
// The two texts differ by rank: this one guards what SuperAdmin and Admin share, the next what
// SuperAdmin alone may do.
constexpr const char* kLeadersOnly = "only a leader of the team may do that";
constexpr const char* kLeaderOnly = "only the team's leader may do that";

// The milestones of the feed: the member counts that earn an event of their own.
constexpr int kMilestones[] = {5, 10, 20, 30};

// Every group column in order, with the edge count last.
constexpr const char* kGroupColumns =
    "g.id, g.creator_id, g.name, g.description, g.lang_tag, g.metadata, g.avatar_url, g.open, g.max_count, "
    "g.create_time, g.update_time, (SELECT COUNT(*) FROM group_users u WHERE u.group_id = g.id AND u.state "
    "<= 2)";

// Reads by position, so the order here must match kGroupColumns. `first` skips columns a query
// puts ahead of them: EntryOf selects the state first and passes 1, so the id comes from column 1
// and the edge count from column 12.
GroupRecord ReadGroup(const Statement& row, int first = 0) {
    GroupRecord group;
    group.Id = row.Text(first + 0);
    group.CreatorId = row.Text(first + 1);
    group.Name = row.Text(first + 2);
    group.Description = row.Text(first + 3);
    group.LangTag = row.Text(first + 4);
    group.Metadata = row.Text(first + 5);
    group.AvatarUrl = row.Text(first + 6);
    group.Open = row.Int(first + 7) != 0;
    group.MaxCount = int(row.Int(first + 8));
    group.CreateTime = row.Int(first + 9);
    group.UpdateTime = row.Int(first + 10);
    group.EdgeCount = int(row.Int(first + 11));
    return group;
}

// Judges by the count in the record, which dates from when it was read; fetch the record again
// after adding a member.
bool IsFull(const GroupRecord& group) {
    return group.EdgeCount >= group.MaxCount;
}

// Relies on GroupState listing the member ranks together, from SuperAdmin to Member. The SQL in
// this code writes the same bound as `state <= 2`, so the enum and the queries must change
// together.
bool IsMemberState(int state) {
    return state >= int(GroupState::SuperAdmin) && state <= int(GroupState::Member);
}

bool IsLeaderState(int state) {
    return state == int(GroupState::SuperAdmin) || state == int(GroupState::Admin);
}

// This text holds the team's name as its leader spelled it; the team_name_key column has just the
// lower-cased form. The mask appears here as an unsigned number, unlike in its column.
std::string MetadataOf(const TeamDetails& details) {
    return json{{"aux_group",
                 {{"minLevel", details.MinLevel},
                  {"teamName", details.TeamName},
                  {"tagsBitmask", details.TagsBitmask}}}}
        .dump();
}

// SQLite keeps 64-bit integers signed; the mask's bits go in as they are.
int64_t StoredMask(uint64_t mask) {
    // The cast keeps the bit pattern: a mask with just the top bit, 2^63, is stored as
    // -9223372036854775808. Bitwise tests in SQL still work on it, but comparing such values by
    // size would not.
    return static_cast<int64_t>(mask);
}

// Listings page by position.
std::string EncodeCursor(size_t offset) {
    // An offset of 20 becomes the text "offset:20" before encoding.
    return Platform::Base64UrlEncode("offset:" + std::to_string(offset));
}

// An empty cursor means the first page. Everything else must decode to exactly the form
// EncodeCursor writes.
ApiResult<size_t> DecodeCursor(const std::string& cursor) {
    if (cursor.empty()) {
        return size_t(0);
    }
    const auto decoded = Platform::Base64UrlDecode(cursor);
    constexpr std::string_view prefix = "offset:";
    // The prefix has 7 characters, so between 8 and 16 are accepted: one to nine digits, at most
    // 999999999. With that and the digit test, the stoul below can neither throw nor overflow.
    if (!decoded || !decoded->starts_with(prefix) || decoded->size() == prefix.size() ||
        decoded->size() > prefix.size() + 9 ||
        !std::all_of(decoded->begin() + prefix.size(), decoded->end(),
                     [](char c) { return c >= '0' && c <= '9'; })) {
        return Errors::InvalidArgument("Invalid cursor.");
    }
    return size_t(std::stoul(decoded->substr(prefix.size())));
}

// A member of the published profile in an account's metadata; null when there is none.
json ProfileMember(const UserRecord& user, const char* name) {
    // Metadata that does not parse gives a discarded value, which fails the object test like any
    // other non-object.
    const json metadata = json::parse(user.Metadata, nullptr, false);
    if (!metadata.is_object()) {
        return nullptr;
    }
    const auto profile = metadata.find("publicProfile");
    if (profile == metadata.end() || !profile->is_object()) {
        return nullptr;
    }
    const auto member = profile->find(name);
    return member == profile->end() ? json(nullptr) : *member;
}

// Cuts one page out of the complete list. With 25 entries and a limit of 10, offset 0 gives
// entries 0 to 9 and a cursor for 10; offset 20 gives the last five and no cursor. An offset past
// the end gives an empty page. The limit must be at least 1, or the cursor would not move on.
template <class T>
GroupPage<T> Page(std::vector<T> all, size_t offset, int limit) {
    GroupPage<T> page;
    const size_t begin = std::min(offset, all.size());
    const size_t end = std::min(all.size(), begin + size_t(limit));
    page.Entries.assign(std::make_move_iterator(all.begin() + begin),
                        std::make_move_iterator(all.begin() + end));
    if (end < all.size()) {
        page.Cursor = EncodeCursor(end);
    }
    return page;
}

}  // namespace

// The edge count is worked out by the query itself, so each call returns the number of members at
// that moment.
std::optional<GroupRecord> TeamStore::Find(const std::string& groupId) const {
    auto query = db_.Prepare(std::string("SELECT ") + kGroupColumns + " FROM groups g WHERE g.id = ?1");
    query.Bind(1, groupId);
    if (!query.Step()) {
        return std::nullopt;
    }
    return ReadGroup(query);
}

// Reads a single row, relying on a player having at most one across all teams. Join and Create
// keep that rule by calling this first. A pending join request is such a row too, so callers that
// need a real member must also test the state.
std::optional<UserGroup> TeamStore::EntryOf(const std::string& userId) const {
    auto query = db_.Prepare(std::string("SELECT m.state, ") + kGroupColumns +
                             " FROM group_users m JOIN groups g ON g.id = m.group_id WHERE m.user_id = ?1");
    query.Bind(1, userId);
    if (!query.Step()) {
        return std::nullopt;
    }
    return UserGroup{ReadGroup(query, 1), int(query.Int(0))};
}

// No value means the player has no row in this team at all, which is different from a pending
// request.
std::optional<int> TeamStore::StateIn(const std::string& groupId, const std::string& userId) const {
    auto query = db_.Prepare("SELECT state FROM group_users WHERE group_id = ?1 AND user_id = ?2");
    query.Bind(1, groupId).Bind(2, userId);
    if (!query.Step()) {
        return std::nullopt;
    }
    return int(query.Int(0));
}

int TeamStore::CountMembers(const std::string& groupId) const {
    auto query = db_.Prepare("SELECT COUNT(*) FROM group_users WHERE group_id = ?1 AND state <= 2");
    query.Bind(1, groupId);
    // COUNT yields a row even for an unknown team, so the result of Step needs no test.
    query.Step();
    return int(query.Int(0));
}

ApiResult<GroupPage<UserGroup>> TeamStore::ListUserGroups(const std::string& userId, int limit,
                                                          std::optional<int> state,
                                                          const std::string& cursor) const {
    auto offset = DecodeCursor(cursor);
    if (!offset) {
        return MakeUnexpected(offset.Error());
    }
    std::vector<UserGroup> entries;
    // There is at most one entry, so a cursor past position 0 leads to an empty page.
    if (auto entry = EntryOf(userId); entry && (!state || entry->State == *state)) {
        entries.push_back(std::move(*entry));
    }
    return Page(std::move(entries), offset.Value(), limit);
}

ApiResult<GroupPage<GroupUser>> TeamStore::ListGroupUsers(const std::string& groupId, int limit,
                                                          std::optional<int> state,
                                                          const std::string& cursor) const {
    auto offset = DecodeCursor(cursor);
    if (!offset) {
        return MakeUnexpected(offset.Error());
    }
    if (!Find(groupId)) {
        return Errors::NotFound(kNotFound);
    }
    // -1 stands for no filter, which is why the query lets each row through when ?2 is negative.
    // The rowid settles ties in update_time, so the order is fixed and a cursor's position means
    // the same on the next call.
    auto query = db_.Prepare(
        "SELECT user_id, state FROM group_users WHERE group_id = ?1 AND (?2 < 0 OR state = ?2) ORDER BY "
        "state, update_time, rowid");
    query.Bind(1, groupId).Bind(2, int64_t(state.value_or(-1)));
    std::vector<GroupUser> users;
    while (query.Step()) {
        // Rows without an account are dropped before the list is cut, so offsets count just the
        // users that are shown.
        if (auto user = accounts_.Find(query.Text(0))) {
            users.push_back({std::move(*user), int(query.Int(1))});
        }
    }
    return Page(std::move(users), offset.Value(), limit);
}

ApiResult<void> TeamStore::Join(const std::string& callerId, const std::string& groupId) {
    const auto group = Find(groupId);
    if (!group) {
        return Errors::NotFound(kNotFound);
    }
    // This also stops a player with a pending request, to this team or another, until that request
    // is gone.
    if (EntryOf(callerId)) {
        return Errors::FailedPrecondition(kAlreadyInTeam);
    }
    if (IsFull(*group)) {
        return Errors::FailedPrecondition(kTeamFull);
    }
    // A player without a published level is let through. The minimum itself is enough: with 10
    // required, level 9 is refused and level 10 joins.
    if (const auto level = PublishedLevel(callerId); level && *level < MinLevelOf(groupId)) {
        return Errors::FailedPrecondition("level too low");
    }
    // A closed team gets a request, which Add can later turn into a membership. The join is
    // recorded in the feed at that point, not here.
    SetState(groupId, callerId, group->Open ? GroupState::Member : GroupState::JoinRequest);
    if (group->Open) {
        // Must come after SetState, because RecordJoin counts the members and the new one has to
        // be among them.
        RecordJoin(*group, callerId);
    }
    return {};
}

ApiResult<void> TeamStore::Leave(const std::string& callerId, const std::string& groupId) {
    if (!Find(groupId)) {
        return Errors::NotFound(kNotFound);
    }
    const auto state = StateIn(groupId, callerId);
    if (!state) {
        return Errors::NotFound("not in this team");
    }
    // The leader cannot walk out on other members. The count includes the leader, so 1 means
    // nobody else is left, and the team is then removed with all that belongs to it.
    if (*state == int(GroupState::SuperAdmin)) {
        if (CountMembers(groupId) > 1) {
            return Errors::FailedPrecondition("a leader must hand the team over first");
        }
        RemoveGroup(groupId);
        return {};
    }
    // Reached for each other state, so a player with a pending request withdraws it through this
    // same call.
    RemoveEntry(groupId, callerId);
    return {};
}

ApiResult<void> TeamStore::Delete(const std::string& callerId, const std::string& groupId) {
    if (!Find(groupId)) {
        return Errors::NotFound(kNotFound);
    }
    // An optional without a value equals no number, so a caller with no row in the team is refused
    // here as well.
    if (StateIn(groupId, callerId) != int(GroupState::SuperAdmin)) {
        return Errors::PermissionDenied(kLeaderOnly);
    }
    RemoveGroup(groupId);
    return {};
}

// The common gate of Add and Kick. An empty list is refused first, then an unknown team, then a
// caller below the two leader ranks. Callers may rely on the team existing once this succeeds.
ApiResult<void> TeamStore::CheckLeaderOf(const std::string& callerId, const std::string& groupId,
                                         const std::vector<std::string>& userIds) const {
    if (userIds.empty()) {
        return Errors::InvalidArgument("\"user_ids\" must name at least one user.");
    }
    if (!Find(groupId)) {
        return Errors::NotFound(kNotFound);
    }
    const auto callerState = StateIn(groupId, callerId);
    if (!callerState || !IsLeaderState(*callerState)) {
        return Errors::PermissionDenied(kLeadersOnly);
    }
    return {};
}

ApiResult<void> TeamStore::Add(const std::string& callerId, const std::string& groupId,
                               const std::vector<std::string>& userIds) {
    if (auto allowed = CheckLeaderOf(callerId, groupId, userIds); !allowed) {
        return allowed;
    }
    // Players are handled one by one and a refusal ends the loop, so those earlier in the list
    // have been written by then; undoing them takes a transaction around the call.
    for (const auto& userId : userIds) {
        // Someone with no row or already a member is refused alike. A player listed twice
        // therefore fails the second time, since the first pass made them a member.
        if (StateIn(groupId, userId) != int(GroupState::JoinRequest)) {
            return Errors::NotFound("no join request from that player");
        }
        // Counted again for each, so a batch never takes the team past its size.
        const auto group = Find(groupId);
        // The dereference relies on CheckLeaderOf having found the team.
        if (IsFull(*group)) {
            return Errors::FailedPrecondition(kTeamFull);
        }
        SetState(groupId, userId, GroupState::Member);
        // `group` was read before this player became a member, so its edge count is one behind.
        // RecordJoin takes the id and the size from it and counts the members itself.
        RecordJoin(*group, userId);
    }
    return {};
}

ApiResult<void> TeamStore::Kick(const std::string& callerId, const std::string& groupId,
                                const std::vector<std::string>& userIds) {
    if (auto allowed = CheckLeaderOf(callerId, groupId, userIds); !allowed) {
        return allowed;
    }
    for (const auto& userId : userIds) {
        const auto state = StateIn(groupId, userId);
        // Any row will do, so kicking also turns down a pending join request. A player listed
        // twice has no row left the second time and ends the batch here.
        if (!state) {
            return Errors::NotFound("that player is not in this team");
        }
        // An Admin may remove another Admin, but nobody can remove the SuperAdmin or themselves;
        // going oneself is what Leave is for.
        if (userId == callerId || *state == int(GroupState::SuperAdmin)) {
            return Errors::PermissionDenied("that player cannot be kicked");
        }
        RemoveEntry(groupId, userId);
    }
    return {};
}

// The caller must be free of any team or pending request, and the name must be unused, before
// anything is written.
ApiResult<GroupRecord> TeamStore::Create(const std::string& callerId, const TeamDetails& details) {
    if (EntryOf(callerId)) {
        return Errors::FailedPrecondition(kAlreadyInTeam);
    }
    if (TeamNameTaken(details.TeamName, {})) {
        return Errors::AlreadyExists("team name taken");
    }
    auto code = NewTeamCode();
    if (!code) {
        return MakeUnexpected(code.Error());
    }
    const int64_t now = clock_.NowUnixSeconds();
    const std::string id = Crypto::NewUuid();
    // The generated code goes into `name`, and the chosen name goes lower-cased into team_name_key
    // and as typed into the metadata. ?11 is bound once and fills both times, so a new team's
    // update time equals its creation time.
    db_.Prepare(
           "INSERT INTO groups (id, creator_id, name, team_name_key, metadata, avatar_url, open, min_level, "
           "tags_bitmask, max_count, create_time, update_time) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, "
           "?10, "
           "?11, ?11)")
        .Bind(1, id)
        .Bind(2, callerId)
        .Bind(3, code.Value())
        .Bind(4, TextRules::Lower(details.TeamName))
        .Bind(5, MetadataOf(details))
        .Bind(6, details.AvatarUrl)
        .Bind(7, int64_t(details.Open))
        .Bind(8, int64_t(details.MinLevel))
        .Bind(9, StoredMask(details.TagsBitmask))
        .Bind(10, int64_t(maxTeamMembers_))
        .Bind(11, now)
        .Run();
    // The creator's row must exist before the record is read back below, so that the returned edge
    // count is 1 and not 0.
    SetState(id, callerId, GroupState::SuperAdmin);
    AddTimelineEvent(id, "TeamCreation", json::object(), callerId);
    return *Find(id);
}

ApiResult<GroupRecord> TeamStore::Update(const std::string& callerId, const std::string& groupId,
                                         const TeamDetails& details) {
    if (!Find(groupId)) {
        return Errors::NotFound(kNotFound);
    }
    const auto callerState = StateIn(groupId, callerId);
    if (!callerState || !IsLeaderState(*callerState)) {
        return Errors::PermissionDenied(kLeadersOnly);
    }
    // The team's own id is left out of the search, so it can keep its name or change just the
    // capitals.
    if (TeamNameTaken(details.TeamName, groupId)) {
        return Errors::AlreadyExists("team name taken");
    }
    // The code, the creator and the size are not in the list, so they stay as Create set them.
    db_.Prepare(
           "UPDATE groups SET team_name_key = ?2, metadata = ?3, avatar_url = ?4, open = ?5, min_level = ?6, "
           "tags_bitmask = ?7, update_time = ?8 WHERE id = ?1")
        .Bind(1, groupId)
        .Bind(2, TextRules::Lower(details.TeamName))
        .Bind(3, MetadataOf(details))
        .Bind(4, details.AvatarUrl)
        .Bind(5, int64_t(details.Open))
        .Bind(6, int64_t(details.MinLevel))
        .Bind(7, StoredMask(details.TagsBitmask))
        .Bind(8, clock_.NowUnixSeconds())
        .Run();
    return *Find(groupId);
}

ApiResult<void> TeamStore::ChangeLeader(const std::string& callerId, const std::string& newLeaderId) {
    const auto entry = EntryOf(callerId);
    // A pending request also gives an entry, but its holder is not in the team yet.
    if (!entry || !IsMemberState(entry->State)) {
        return Errors::FailedPrecondition("not in a team");
    }
    if (entry->State != int(GroupState::SuperAdmin)) {
        return Errors::PermissionDenied(kLeaderOnly);
    }
    if (newLeaderId == callerId) {
        return Errors::InvalidArgument("the team's leader leads it already");
    }
    // The successor must be a member already; someone with a pending request has a row too and is
    // refused by the state test.
    const auto state = StateIn(entry->Group.Id, newLeaderId);
    if (!state || !IsMemberState(*state)) {
        return Errors::NotFound("that player is not a member of your team");
    }
    const std::string oldLeaderName = ShownName(callerId);
    // The new leader is raised and the old one lowered to plain Member, not Admin. Both writes are
    // needed to leave the team with exactly one SuperAdmin, which Leave and Delete depend on.
    SetState(entry->Group.Id, newLeaderId, GroupState::SuperAdmin);
    SetState(entry->Group.Id, callerId, GroupState::Member);
    // The event belongs to the new leader, while the old leader's name is stored in it as text and
    // so stays as it was at this moment.
    AddTimelineEvent(entry->Group.Id, "Promotion", json{{"TEAMLEADER", oldLeaderName}}, newLeaderId);
    return {};
}

// Open teams with room come first, then the rest, each part from oldest to newest. The rowid
// settles equal creation times, without which pages fetched by offset could repeat or miss teams.
// ReadGroup works by position, so the extra `position` column must stay behind the group columns.
std::vector<GroupRecord> TeamStore::Recommended(int offset) const {
    auto query = db_.Prepare(std::string("SELECT * FROM (SELECT ") + kGroupColumns +
                             " AS edge, g.rowid AS position FROM groups g) ORDER BY (open = 1 AND edge < "
                             "max_count) DESC, create_time, position LIMIT ?1 OFFSET ?2");
    query.Bind(1, int64_t(RecommendedPageSize)).Bind(2, int64_t(offset));
    std::vector<GroupRecord> groups;
    while (query.Step()) {
        groups.push_back(ReadGroup(query));
    }
    return groups;
}

// A zero flag or mask turns its condition off. The mask asks for all of its bits: a search for 5
// finds a team with tags 7, since 7 & 5 is 5, but not one with tags 4. The text has to arrive
// lower-cased, because it is looked up in the lower-cased name key.
std::vector<GroupRecord> TeamStore::Search(const TeamSearch& search) const {
    auto query = db_.Prepare(std::string("SELECT * FROM (SELECT ") + kGroupColumns +
                             " AS edge, g.rowid AS position, g.team_name_key AS name_key, g.tags_bitmask AS "
                             "tags FROM groups g) WHERE instr(name_key, ?1) > 0 AND (?2 = 0 OR edge < "
                             "max_count) AND (?3 = 0 OR open = 1) AND (tags & ?4) = ?4 ORDER BY create_time, "
                             "position LIMIT ?5");
    query.Bind(1, search.NameContains)
        .Bind(2, int64_t(search.NonFullOnly))
        .Bind(3, int64_t(search.OpenOnly))
        .Bind(4, StoredMask(search.TagsBitmask))
        .Bind(5, int64_t(MaxSearchResults));
    std::vector<GroupRecord> groups;
    while (query.Step()) {
        groups.push_back(ReadGroup(query));
    }
    return groups;
}

std::optional<std::vector<TeamTimelineEvent>> TeamStore::TimelineOf(const std::string& userId) const {
    const auto entry = EntryOf(userId);
    // Players with a pending request do not get to see the feed.
    if (!entry || !IsMemberState(entry->State)) {
        return std::nullopt;
    }
    // Sorting newest first makes the LIMIT keep the latest events. The LEFT JOIN keeps events that
    // have no user or whose user has no account row; their avatar is empty text.
    auto query = db_.Prepare(
        "SELECT t.message_key, t.args, t.time, t.user_id, COALESCE(u.avatar_url, '') FROM team_timeline t "
        "LEFT "
        "JOIN users u ON u.id = t.user_id WHERE t.group_id = ?1 AND t.time >= ?2 ORDER BY t.time DESC, t.id "
        "DESC LIMIT ?3");
    query.Bind(1, entry->Group.Id)
        .Bind(2, clock_.NowUnixSeconds() - TimelineSeconds)
        .Bind(3, int64_t(MaxTimelineEvents));
    std::vector<TeamTimelineEvent> events;
    while (query.Step()) {
        events.push_back({query.Text(0), query.Text(1), query.Int(2), query.OptionalText(3), query.Text(4)});
    }
    // Puts the selected events back in order of time, oldest first.
    std::reverse(events.begin(), events.end());
    return events;
}

// Ordered by when each player's row was first inserted. SetState changes a row in place, so a
// promotion does not move a player in this list.
std::vector<std::string> TeamStore::MemberIds(const std::string& groupId) const {
    auto query =
        db_.Prepare("SELECT user_id FROM group_users WHERE group_id = ?1 AND state <= 2 ORDER BY rowid");
    query.Bind(1, groupId);
    std::vector<std::string> ids;
    while (query.Step()) {
        ids.push_back(query.Text(0));
    }
    return ids;
}

// Without `time` the event is stamped with the current second. The feed sorts events of the same
// second by id, so the order in which callers add them is kept.
void TeamStore::AddTimelineEvent(const std::string& groupId, const std::string& messageKey, const json& args,
                                 const std::optional<std::string>& userId, std::optional<int64_t> time) {
    db_.Prepare(
           "INSERT INTO team_timeline (group_id, message_key, args, user_id, time) VALUES (?1, ?2, ?3, ?4, "
           "?5)")
        .Bind(1, groupId)
        .Bind(2, messageKey)
        .Bind(3, args.dump())
        .Bind(4, userId)
        .Bind(5, time.value_or(clock_.NowUnixSeconds()))
        .Run();
}

// Compares lower-cased forms, so "Red Fox" and "red fox" count as the same name.
bool TeamStore::TeamNameTaken(const std::string& teamName, const std::string& exceptGroupId) const {
    auto query = db_.Prepare("SELECT 1 FROM groups WHERE team_name_key = ?1 AND id <> ?2");
    query.Bind(1, TextRules::Lower(teamName)).Bind(2, exceptGroupId);
    return query.Step();
}

ApiResult<std::string> TeamStore::NewTeamCode() const {
    static constexpr std::string_view alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    // One statement serves all attempts, which is why it is reset before each new bind.
    auto taken = db_.Prepare("SELECT 1 FROM groups WHERE name = ?1");
    // The limit keeps the search finite when codes keep turning out to be taken; after 32 of them
    // the caller gets an internal error.
    for (int attempt = 0; attempt < 32; ++attempt) {
        std::string code;
        // 252 is the largest multiple of 36 below 256: the bytes above it are thrown away, so every
        // character is as likely as the next.
        while (code.size() < size_t(TeamCodeLength)) {
            // Draws as many bytes as the code has characters. If some are thrown away the code is
            // still short, and the outer loop draws again; the size test drops bytes left over
            // from such a further draw.
            for (const char byte : Crypto::RandomBytes(TeamCodeLength)) {
                const auto value = static_cast<unsigned char>(byte);
                if (value < 252 && code.size() < size_t(TeamCodeLength)) {
                    // The remainder picks one of 36 characters: byte 36 gives 0 and so 'A', byte
                    // 251 gives 35 and so '9'.
                    code.push_back(alphabet[value % alphabet.size()]);
                }
            }
        }
        taken.Reset();
        taken.Bind(1, code);
        if (!taken.Step()) {
            return code;
        }
    }
    return Errors::Internal("No free team code was found.");
}

// Adds the player's row or changes its state. On a conflict just the state is replaced, so
// update_time keeps the moment the row was first made, and ListGroupUsers sorts by that within a
// state. Checking that the change is allowed is the caller's part.
void TeamStore::SetState(const std::string& groupId, const std::string& userId, GroupState state) {
    db_.Prepare(
           "INSERT INTO group_users (group_id, user_id, state, update_time) VALUES (?1, ?2, ?3, ?4) ON "
           "CONFLICT (group_id, user_id) DO UPDATE SET state = excluded.state")
        .Bind(1, groupId)
        .Bind(2, userId)
        .Bind(3, int64_t(state))
        .Bind(4, clock_.NowUnixSeconds())
        .Run();
}

void TeamStore::RemoveEntry(const std::string& groupId, const std::string& userId) {
    // A player's help requests stay with the team they asked in; they go when the player does.
    GiftingStore::DropRequestsOf(db_, userId);
    db_.Prepare("DELETE FROM group_users WHERE group_id = ?1 AND user_id = ?2")
        .Bind(1, groupId)
        .Bind(2, userId)
        .Run();
}

// Removes a team with its members, requests, feed and energy waves, without asking who wants it;
// Leave and Delete check that first.
void TeamStore::RemoveGroup(const std::string& groupId) {
    GiftingStore::DropTeam(db_, groupId);
    // The order matters: the wave users are found through energy_waves, so they must go while that
    // table still has the team's rows. The team's own row goes last. Each statement takes the
    // team's id as its one parameter.
    for (const char* sql :
         {"DELETE FROM group_users WHERE group_id = ?1", "DELETE FROM team_timeline WHERE group_id = ?1",
          "DELETE FROM energy_wave_users WHERE wave_id IN (SELECT id FROM energy_waves WHERE group_id = ?1)",
          "DELETE FROM energy_waves WHERE group_id = ?1", "DELETE FROM groups WHERE id = ?1"}) {
        db_.Prepare(sql).Bind(1, groupId).Run();
    }
}

// Call this after the player's state has been set to Member, since the count below has to include
// them.
void TeamStore::RecordJoin(const GroupRecord& group, const std::string& userId) {
    AddTimelineEvent(group.Id, "Join", json::object(), userId);
    const int members = CountMembers(group.Id);
    for (const int milestone : kMilestones) {
        // Equality, not "at least", ties the event to the very join that reaches the number. In a
        // team of 20, the twentieth member adds three events: "Join", "20thJoin" and "FullTeam".
        if (members == milestone) {
            AddTimelineEvent(group.Id, std::to_string(milestone) + "thJoin", json::object(), std::nullopt);
        }
    }
    if (members == group.MaxCount) {
        AddTimelineEvent(group.Id, "FullTeam", json::object(), std::nullopt);
    }
}

// GroupRecord is not filled with the minimum level, so it takes a query of its own. An unknown
// team gives 0.
int64_t TeamStore::MinLevelOf(const std::string& groupId) const {
    auto query = db_.Prepare("SELECT min_level FROM groups WHERE id = ?1");
    query.Bind(1, groupId);
    return query.Step() ? query.Int(0) : 0;
}

// Reads the level from the public profile in the account's metadata. A missing account or profile,
// or a level that is not an integer, such as 7.5 or "7", gives no value, and Join then applies no
// minimum.
std::optional<int64_t> TeamStore::PublishedLevel(const std::string& userId) const {
    const auto user = accounts_.Find(userId);
    const json level = user ? ProfileMember(*user, "level") : json();
    if (!level.is_number_integer()) {
        return std::nullopt;
    }
    return level.get<int64_t>();
}

// Prefers the town name from the public profile and falls back to the account's display name when
// it is missing, empty or not text. An unknown player gives an empty name.
std::string TeamStore::ShownName(const std::string& userId) const {
    const auto user = accounts_.Find(userId);
    if (!user) {
        return {};
    }
    const json townName = ProfileMember(*user, "townName");
    if (townName.is_string() && !townName.get_ref<const std::string&>().empty()) {
        return townName.get<std::string>();
    }
    return user->DisplayName;
}

}  // namespace Quillmoor::Server
