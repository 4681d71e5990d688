#include "server/GiftStore.h"

#include <cstdint>

#include "server/Database.h"

namespace Quillmoor::Server {

void GiftStore::Add(const std::string& userId, const Gift& gift) {
    db_.Prepare("INSERT INTO gifts (user_id, item_id, amount, type) VALUES (?1, ?2, ?3, ?4)")
        .Bind(1, userId)
        .Bind(2, gift.Id)
        .Bind(3, gift.Amount)
        .Bind(4, gift.Type)
        .Run();
}

std::vector<Gift> GiftStore::List(const std::string& userId, const std::string& sessionId) {
    db_.Prepare(
           "INSERT OR IGNORE INTO gift_listings (gift_id, session_id) SELECT id, ?2 FROM gifts WHERE user_id "
           "= "
           "?1")
        .Bind(1, userId)
        .Bind(2, sessionId)
        .Run();
    auto query = db_.Prepare("SELECT item_id, amount, type FROM gifts WHERE user_id = ?1 ORDER BY id");
    query.Bind(1, userId);
    std::vector<Gift> gifts;
    while (query.Step()) {
        gifts.push_back({query.Text(0), query.Int(1), query.Text(2)});
    }
    return gifts;
}

std::vector<Gift> GiftStore::ConsumeListed(const std::string& userId, const std::string& sessionId) {
    // Runs inside the request's transaction, so the gifts read here are the ones deleted.
    auto query = db_.Prepare(
        "SELECT id, item_id, amount, type FROM gifts WHERE user_id = ?1 AND id IN (SELECT gift_id FROM "
        "gift_listings WHERE session_id = ?2) ORDER BY id");
    query.Bind(1, userId).Bind(2, sessionId);
    std::vector<Gift> gifts;
    std::vector<int64_t> ids;
    while (query.Step()) {
        ids.push_back(query.Int(0));
        gifts.push_back({query.Text(1), query.Int(2), query.Text(3)});
    }
    auto removeGift = db_.Prepare("DELETE FROM gifts WHERE id = ?1");
    auto removeListings = db_.Prepare("DELETE FROM gift_listings WHERE gift_id = ?1");
    for (const int64_t id : ids) {
        for (Statement* remove : {&removeGift, &removeListings}) {
            remove->Reset();
            remove->Bind(1, id).Run();
        }
    }
    return gifts;
}

}  // namespace Quillmoor::Server
