#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Platform::Services::Store {

// The receipt of one purchase: {"Payload": payload text, "Signature": base64 of the payload's HMAC-SHA256
// under the store's receipt key}, where the payload is {"orderId", "productId", "purchaseTime" (Unix ms),
// "purchaseToken"}. The game server checks it with the same key.
struct StoreReceipt {
    std::string orderId;
    std::string productId;
    int64_t purchaseTimeMs = 0;
    std::string purchaseToken;

    [[nodiscard]] std::string PayloadJson() const;
    // The receipt text signed under `key`.
    [[nodiscard]] std::string Sign(std::string_view key) const;
    // The same receipt with a signature that no key makes.
    [[nodiscard]] std::string Forge() const;
};

}  // namespace Platform::Services::Store
