#pragma once

#include <string>
#include <vector>

namespace Platform::Services::GameServer {

// One store purchase the server has validated. Times are RFC 3339 text.
struct ApiValidatedPurchase {
    std::string UserId;
    std::string ProductId;
    std::string TransactionId;
    std::string Store;
    std::string PurchaseTime;
    std::string CreateTime;
    std::string UpdateTime;
    // The player had this purchase validated already.
    bool SeenBefore = false;
};

struct ApiValidatePurchaseResponse {
    std::vector<ApiValidatedPurchase> ValidatedPurchases;
};

}  // namespace Platform::Services::GameServer
