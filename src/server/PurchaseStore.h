#pragma once

#include <cstdint>
#include <string>

#include "server/ApiError.h"
#include "server/StoreReceiptCheck.h"

namespace Quillmoor::Server {

class Database;
class IServerClock;

// A store purchase as the server has seen it.
struct ValidatedPurchase {
    std::string UserId;
    std::string ProductId;
    std::string TransactionId;
    // Unix seconds.
    int64_t PurchaseTime = 0;
    int64_t CreateTime = 0;
    int64_t UpdateTime = 0;
    bool SeenBefore = false;
};

// Store transactions claimed by players: each transaction belongs to the first player who validated it.
class PurchaseStore {
public:
    PurchaseStore(Database& db, const IServerClock& clock) : db_(db), clock_(clock) {}

    // The purchase for `userId`: seen before when the player claimed it already; stored when `persist` and
    // new; refused (invalid argument) when another player holds it.
    ApiResult<ValidatedPurchase> Claim(const std::string& userId, const CheckedReceipt& receipt,
                                       bool persist);

private:
    Database& db_;
    const IServerClock& clock_;
};

}  // namespace Quillmoor::Server
