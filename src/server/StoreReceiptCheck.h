#pragma once

#include <cstdint>
#include <filesystem>
#include <set>
#include <string>
#include <string_view>

#include "server/ApiError.h"
#include "server/Expected.h"

namespace Quillmoor::Server {

// What a store receipt proves once its signature holds.
struct CheckedReceipt {
    std::string TransactionId;
    std::string ProductId;
    int64_t PurchaseTimeMs = 0;
};

// Receipts of the game's store: {"Payload": text of {"orderId", "productId", "purchaseTime" (Unix ms),
// "purchaseToken"}, "Signature": base64 of the payload's HMAC-SHA256 under the store's receipt key}.
class StoreReceiptCheck {
public:
    StoreReceiptCheck(std::string receiptKey, std::set<std::string> productIds)
        : key_(std::move(receiptKey)), productIds_(std::move(productIds)) {}

    // The product ids of a store catalogue document ({"products": [{"id"}, ...]}).
    static Expected<std::set<std::string>, std::string> ReadProductIds(const std::filesystem::path& catalog);

    // Refused (invalid argument) when the text is not such a receipt, the signature is not the key's, or the
    // product is not in the catalogue. Without a key every receipt is refused.
    [[nodiscard]] ApiResult<CheckedReceipt> Check(std::string_view receipt) const;

private:
    std::string key_;
    std::set<std::string> productIds_;
};

}  // namespace Quillmoor::Server
