/*
 * Checks purchase receipts against a shared key and a list of product ids read from a JSON
 * catalogue. A receipt goes through a depth check, a parse, the signature check, a parse of its
 * payload and the product lookup, and the first stage that fails ends the check. The payload is
 * JSON held as text inside the outer JSON, and it is parsed after its HMAC has matched. Parsing
 * runs without exceptions, so bad input comes back as an error result.
 */
#include "server/StoreReceiptCheck.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

#include "Platform/Core/Base64.h"
#include "Platform/Core/Hash.h"
#include "server/JsonInput.h"

namespace Quillmoor::Server {
namespace {

using nlohmann::json;

// Null stands both for a missing member and for one that is not text. The pointer leads into
// `object`, so it must not outlive that document.
const std::string* TextMember(const json& object, const char* name) {
    const auto found = object.find(name);
    return found != object.end() && found->is_string() ? &found->get_ref<const std::string&>() : nullptr;
}

}  // namespace

Expected<std::set<std::string>, std::string> StoreReceiptCheck::ReadProductIds(
    const std::filesystem::path& catalog) {
    std::ifstream in(catalog, std::ios::binary);
    if (!in) {
        return MakeUnexpected("cannot read " + catalog.string());
    }
    std::stringstream text;
    text << in.rdbuf();
    const json document = json::parse(text.str(), nullptr, false);
    const auto products = document.is_object() ? document.find("products") : document.end();
    if (!document.is_object() || products == document.end() || !products->is_array()) {
        return MakeUnexpected(catalog.string() + " has no \"products\" list");
    }
    std::set<std::string> ids;
    for (const auto& product : *products) {
        // An entry without a non-empty text id is skipped and does not fail the catalogue; the set
        // folds repeated ids into one.
        if (const std::string* id = product.is_object() ? TextMember(product, "id") : nullptr;
            id && !id->empty()) {
            ids.insert(*id);
        }
    }
    return ids;
}

ApiResult<CheckedReceipt> StoreReceiptCheck::Check(std::string_view receipt) const {
    if (key_.empty()) {
        return Errors::InvalidArgument("Purchases cannot be validated: the server has no store receipt key.");
    }
    if (JsonInput::NestsTooDeep(receipt)) {
        return Errors::InvalidArgument("The purchase receipt is not valid.");
    }
    const json document = json::parse(receipt, nullptr, false);
    const std::string* payload = document.is_object() ? TextMember(document, "Payload") : nullptr;
    const std::string* signature = document.is_object() ? TextMember(document, "Signature") : nullptr;
    if (!payload || !signature) {
        return Errors::InvalidArgument("The purchase receipt is not valid.");
    }
    // The HMAC runs over the payload text exactly as the outer parse yields it, so parsing and
    // dumping it again first would break the match. The comparison takes constant time, so its
    // duration does not tell how many bytes agree.
    const auto signatureBytes = Platform::Base64Decode(*signature);
    if (!signatureBytes ||
        !Platform::ConstantTimeEquals(*signatureBytes, Platform::HmacSha256(key_, *payload))) {
        return Errors::InvalidArgument("The purchase receipt's signature is not valid.");
    }
    // The outer depth check saw the payload as one string and did not count its nesting, so it is
    // checked again here. A payload nested too deep becomes null and fails the object tests below.
    const json purchase =
        JsonInput::NestsTooDeep(*payload) ? json(nullptr) : json::parse(*payload, nullptr, false);
    const std::string* orderId = purchase.is_object() ? TextMember(purchase, "orderId") : nullptr;
    const std::string* productId = purchase.is_object() ? TextMember(purchase, "productId") : nullptr;
    const auto time = purchase.is_object() ? purchase.find("purchaseTime") : purchase.end();
    if (!orderId || orderId->empty() || !productId || time == purchase.end() || !time->is_number_integer()) {
        return Errors::InvalidArgument("The purchase receipt is not valid.");
    }
    if (!productIds_.contains(*productId)) {
        return Errors::InvalidArgument("The purchased product is not sold by this game.");
    }
    return CheckedReceipt{*orderId, *productId, time->get<int64_t>()};
}

}  // namespace Quillmoor::Server
