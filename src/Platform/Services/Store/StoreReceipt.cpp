#include "Platform/Services/Store/StoreReceipt.h"

#include <nlohmann/json.hpp>

#include "Platform/Core/Base64.h"
#include "Platform/Core/Hash.h"

namespace Platform::Services::Store {
namespace {

std::string Wrap(std::string payload, std::string signature) {
    nlohmann::ordered_json receipt;
    receipt["Payload"] = std::move(payload);
    receipt["Signature"] = std::move(signature);
    return receipt.dump();
}

}  // namespace

std::string StoreReceipt::PayloadJson() const {
    nlohmann::ordered_json payload;
    payload["orderId"] = orderId;
    payload["productId"] = productId;
    payload["purchaseTime"] = purchaseTimeMs;
    payload["purchaseToken"] = purchaseToken;
    return payload.dump();
}

std::string StoreReceipt::Sign(std::string_view key) const {
    std::string payload = PayloadJson();
    std::string signature = Base64Encode(HmacSha256(key, payload));
    return Wrap(std::move(payload), std::move(signature));
}

std::string StoreReceipt::Forge() const {
    std::string payload = PayloadJson();
    // A digest of the payload alone: well formed, but not made with any key.
    std::string signature = Base64Encode(HmacSha256(payload, payload));
    return Wrap(std::move(payload), std::move(signature));
}

}  // namespace Platform::Services::Store
