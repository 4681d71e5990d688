#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "server/ApiError.h"

namespace Quillmoor::Server {

class Database;
class IServerClock;

// One help request of a team member, with its helpers in the order they helped.
struct HelpRequestRecord {
    int64_t Id = 0;
    std::string GroupId;
    std::string UserId;
    std::string Item;
    int HelpsRequired = 0;
    int64_t DecayDuration = 0;
    int64_t Time = 0;
    // (user id, Unix seconds of the help).
    std::vector<std::pair<std::string, int64_t>> Helpers;

    [[nodiscard]] int64_t Decays() const { return Time + DecayDuration; }
    [[nodiscard]] bool IsComplete() const { return int64_t(Helpers.size()) >= HelpsRequired; }
    // Still standing: complete, or not yet decayed.
    [[nodiscard]] bool IsOpenAt(int64_t now) const { return IsComplete() || now < Decays(); }
    // The request as the gifting calls answer it.
    [[nodiscard]] std::string ToJson() const;
};

// The teams' help requests: each member holds at most one open request in their team, the others help it
// once each, and its asker claims it once enough have helped. The caller's team is checked by the calls;
// every call runs inside the request's transaction.
class GiftingStore {
public:
    static constexpr int MinHelpsRequired = 1;
    static constexpr int MaxHelpsRequired = 20;
    static constexpr int64_t MinDecaySeconds = 60;
    static constexpr int64_t MaxDecaySeconds = 7 * 24 * 3600;

    GiftingStore(Database& db, const IServerClock& clock) : db_(db), clock_(clock) {}

    // A new request of the caller at now; refused while the caller still has one standing.
    ApiResult<HelpRequestRecord> Ask(const std::string& groupId, const std::string& callerId,
                                     const std::string& item, int helpsRequired, int64_t decayDuration);
    // The caller helps the request that `requesterId` made at `requestTime` in the caller's team.
    ApiResult<HelpRequestRecord> Give(const std::string& groupId, const std::string& callerId,
                                      const std::string& requesterId, int64_t requestTime);
    // Removes the caller's requests; nothing to remove is fine.
    void Cancel(const std::string& callerId);
    // The caller's complete request, removed.
    ApiResult<HelpRequestRecord> Claim(const std::string& groupId, const std::string& callerId);
    // The team's standing requests, oldest first.
    [[nodiscard]] std::vector<HelpRequestRecord> Requests(const std::string& groupId) const;

    // A member left the team (or was removed): their requests go.
    static void DropRequestsOf(Database& db, const std::string& userId);
    // The team is gone, and every request in it.
    static void DropTeam(Database& db, const std::string& groupId);

private:
    [[nodiscard]] std::vector<HelpRequestRecord> Query(const std::string& where, const std::string& key,
                                                       const std::string& second = {}) const;
    void Remove(int64_t requestId);

    Database& db_;
    const IServerClock& clock_;
};

}  // namespace Quillmoor::Server
