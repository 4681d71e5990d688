#include "server/GiftStore.h"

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

std::vector<Gift> GiftStore::List(const std::string& userId) {
    db_.Prepare("UPDATE gifts SET listed = 1 WHERE user_id = ?1").Bind(1, userId).Run();
    auto query = db_.Prepare("SELECT item_id, amount, type FROM gifts WHERE user_id = ?1 ORDER BY id");
    query.Bind(1, userId);
    std::vector<Gift> gifts;
    while (query.Step()) {
        gifts.push_back({query.Text(0), query.Int(1), query.Text(2)});
    }
    return gifts;
}

void GiftStore::ConsumeListed(const std::string& userId) {
    db_.Prepare("DELETE FROM gifts WHERE user_id = ?1 AND listed = 1").Bind(1, userId).Run();
}

}  // namespace Quillmoor::Server
