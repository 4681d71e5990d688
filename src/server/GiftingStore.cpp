#include "server/GiftingStore.h"

#include <nlohmann/json.hpp>

#include "server/Database.h"
#include "server/IServerClock.h"

namespace Quillmoor::Server {
namespace {

constexpr const char* kColumns = "id, group_id, user_id, item, helps_required, decay_duration, time";

}  // namespace

std::string HelpRequestRecord::ToJson() const {
    // Ordered: the helpers go out in the order they helped.
    nlohmann::ordered_json helpers = nlohmann::ordered_json::object();
    for (const auto& [userId, time] : Helpers) {
        helpers[userId] = {{"helpTime", time}};
    }
    return nlohmann::ordered_json{{"item", Item},
                                  {"helpsRequired", HelpsRequired},
                                  {"decayDuration", DecayDuration},
                                  {"time", Time},
                                  {"decays", Decays()},
                                  {"helpers", std::move(helpers)}}
        .dump();
}

std::vector<HelpRequestRecord> GiftingStore::Query(const std::string& where, const std::string& key,
                                                   const std::string& second) const {
    auto query = db_.Prepare(std::string("SELECT ") + kColumns + " FROM gifting_requests WHERE " + where +
                             " ORDER BY id");
    query.Bind(1, key);
    if (!second.empty()) {
        query.Bind(2, second);
    }
    std::vector<HelpRequestRecord> records;
    while (query.Step()) {
        records.push_back({query.Int(0),
                           query.Text(1),
                           query.Text(2),
                           query.Text(3),
                           int(query.Int(4)),
                           query.Int(5),
                           query.Int(6),
                           {}});
    }
    auto helpers =
        db_.Prepare("SELECT user_id, time FROM gifting_helpers WHERE request_id = ?1 ORDER BY seq");
    for (auto& record : records) {
        helpers.Reset();
        helpers.Bind(1, record.Id);
        while (helpers.Step()) {
            record.Helpers.emplace_back(helpers.Text(0), helpers.Int(1));
        }
    }
    return records;
}

void GiftingStore::Remove(int64_t requestId) {
    db_.Prepare("DELETE FROM gifting_helpers WHERE request_id = ?1").Bind(1, requestId).Run();
    db_.Prepare("DELETE FROM gifting_requests WHERE id = ?1").Bind(1, requestId).Run();
}

ApiResult<HelpRequestRecord> GiftingStore::Ask(const std::string& groupId, const std::string& callerId,
                                               const std::string& item, int helpsRequired,
                                               int64_t decayDuration) {
    const int64_t now = clock_.NowUnixSeconds();
    for (const auto& held : Query("user_id = ?1", callerId)) {
        if (held.GroupId == groupId && held.IsOpenAt(now)) {
            return Errors::FailedPrecondition("request already open");
        }
        // Left behind in another team, or run out incomplete: it stands in no one's way.
        Remove(held.Id);
    }
    db_.Prepare(
           "INSERT INTO gifting_requests (group_id, user_id, item, helps_required, decay_duration, time) "
           "VALUES (?1, ?2, ?3, ?4, ?5, ?6)")
        .Bind(1, groupId)
        .Bind(2, callerId)
        .Bind(3, item)
        .Bind(4, int64_t(helpsRequired))
        .Bind(5, decayDuration)
        .Bind(6, now)
        .Run();
    auto created = Query("user_id = ?1 AND group_id = ?2", callerId, groupId);
    return created.back();
}

ApiResult<HelpRequestRecord> GiftingStore::Give(const std::string& groupId, const std::string& callerId,
                                                const std::string& requesterId, int64_t requestTime) {
    if (requesterId == callerId) {
        return Errors::FailedPrecondition("cannot help yourself");
    }
    HelpRequestRecord found;
    for (auto& request : Query("user_id = ?1 AND group_id = ?2", requesterId, groupId)) {
        if (request.Time == requestTime) {
            found = std::move(request);
        }
    }
    if (found.Id == 0) {
        return Errors::NotFound("no such request");
    }
    for (const auto& helper : found.Helpers) {
        if (helper.first == callerId) {
            return Errors::FailedPrecondition("already helped");
        }
    }
    if (found.IsComplete()) {
        return Errors::FailedPrecondition("request complete");
    }
    const int64_t now = clock_.NowUnixSeconds();
    if (now >= found.Decays()) {
        return Errors::FailedPrecondition("request decayed");
    }
    db_.Prepare("INSERT INTO gifting_helpers (request_id, user_id, time) VALUES (?1, ?2, ?3)")
        .Bind(1, found.Id)
        .Bind(2, callerId)
        .Bind(3, now)
        .Run();
    found.Helpers.emplace_back(callerId, now);
    return found;
}

void GiftingStore::Cancel(const std::string& callerId) {
    for (const auto& request : Query("user_id = ?1", callerId)) {
        Remove(request.Id);
    }
}

ApiResult<HelpRequestRecord> GiftingStore::Claim(const std::string& groupId, const std::string& callerId) {
    for (auto& request : Query("user_id = ?1 AND group_id = ?2", callerId, groupId)) {
        if (request.IsComplete()) {
            Remove(request.Id);
            return std::move(request);
        }
    }
    return Errors::FailedPrecondition("request not complete");
}

std::vector<HelpRequestRecord> GiftingStore::Requests(const std::string& groupId) const {
    const int64_t now = clock_.NowUnixSeconds();
    std::vector<HelpRequestRecord> standing;
    for (auto& request : Query("group_id = ?1", groupId)) {
        if (request.IsOpenAt(now)) {
            standing.push_back(std::move(request));
        }
    }
    return standing;
}

void GiftingStore::DropRequestsOf(Database& db, const std::string& userId) {
    db.Prepare(
          "DELETE FROM gifting_helpers WHERE request_id IN (SELECT id FROM gifting_requests WHERE user_id = "
          "?1)")
        .Bind(1, userId)
        .Run();
    db.Prepare("DELETE FROM gifting_requests WHERE user_id = ?1").Bind(1, userId).Run();
}

void GiftingStore::DropTeam(Database& db, const std::string& groupId) {
    db.Prepare(
          "DELETE FROM gifting_helpers WHERE request_id IN (SELECT id FROM gifting_requests WHERE group_id "
          "= ?1)")
        .Bind(1, groupId)
        .Run();
    db.Prepare("DELETE FROM gifting_requests WHERE group_id = ?1").Bind(1, groupId).Run();
}

}  // namespace Quillmoor::Server
