#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <fstream>

#include "CoreHarness.h"
#include "Platform/Core/Base64.h"
#include "Platform/Core/Hash.h"
#include "server/Database.h"
#include "server/GameServerDatabase.h"
#include "server/ServerSettings.h"

namespace Quillmoor::Server {
namespace {

using nlohmann::json;
using Testing::CoreHarness;

constexpr const char* kStoreKey = "store-key-for-tests";
constexpr const char* kPath = "/v2/iap/purchase/google";

std::string Payload(const std::string& orderId, const std::string& productId = "gems_50",
                    int64_t timeMs = 1'750'000'123'456) {
    return json{
        {"orderId", orderId}, {"productId", productId}, {"purchaseTime", timeMs}, {"purchaseToken", "tok"}}
        .dump();
}

std::string Receipt(const std::string& payload, const std::string& key = kStoreKey) {
    return json{{"Payload", payload},
                {"Signature", Platform::Base64Encode(Platform::HmacSha256(key, payload))}}
        .dump();
}

// A server that knows the store's key and sells gems_50 and gems_300.
class PurchaseValidation : public ::testing::Test {
protected:
    CoreHarness server{[](ServerSettings& settings) {
        settings.StoreReceiptKey = kStoreKey;
        std::filesystem::create_directories(settings.ContentDirectory / "Store");
        std::ofstream(settings.ContentDirectory / ServerSettings::StoreCatalogFile)
            << R"({"products": [{"id": "gems_50"}, {"id": "gems_300"}]})";
    }};
    std::string alice = server.LoginDevice("device-alice-0001").at("token");
    std::string bob = server.LoginDevice("device-bob-00002").at("token");

    ResponseMessage Validate(const std::string& token, const std::string& receipt, bool persist = true) {
        return server.SendAs(token, "POST", kPath, json{{"purchase", receipt}, {"persist", persist}});
    }

    int64_t StoredPurchases() {
        auto db = Database::Open(server.DataDir() / GameServerDatabase::FileName);
        if (!db) {
            return -1;
        }
        auto count = db.Value()->Prepare("SELECT COUNT(*) FROM purchases");
        count.Step();
        return count.Int(0);
    }
};

TEST_F(PurchaseValidation, AValidReceiptIsClaimedOnceAndSeenBeforeAfterwards) {
    server.Clock().Set(1'750'000'500);
    alice = server.LoginDevice("device-alice-0001").at("token");
    const std::string receipt = Receipt(Payload("LOCAL.order-1"));
    const auto first = Validate(alice, receipt);
    ASSERT_EQ(first.Status, 200) << first.Body;
    const json purchases = CoreHarness::Json(first).at("validated_purchases");
    ASSERT_EQ(purchases.size(), 1u);
    const json& purchase = purchases[0];
    EXPECT_EQ(purchase.at("product_id"), "gems_50");
    EXPECT_EQ(purchase.at("transaction_id"), "LOCAL.order-1");
    EXPECT_EQ(purchase.at("purchase_time"), "2025-06-15T15:08:43Z");
    EXPECT_EQ(purchase.at("create_time"), "2025-06-15T15:15:00Z");
    EXPECT_EQ(purchase.at("seen_before"), false);
    EXPECT_FALSE(purchase.at("user_id").get<std::string>().empty());
    EXPECT_EQ(StoredPurchases(), 1);

    server.Clock().Set(1'750'000'999);
    const auto again = Validate(alice, receipt);
    ASSERT_EQ(again.Status, 200) << again.Body;
    const json repeat = CoreHarness::Json(again).at("validated_purchases").at(0);
    EXPECT_EQ(repeat.at("seen_before"), true);
    EXPECT_EQ(repeat.at("create_time"), "2025-06-15T15:15:00Z") << "the first claim's time";
    EXPECT_EQ(StoredPurchases(), 1);
}

TEST_F(PurchaseValidation, AnotherPlayersTransactionIsRefused) {
    const std::string receipt = Receipt(Payload("LOCAL.order-2"));
    ASSERT_EQ(Validate(alice, receipt).Status, 200);
    const auto stolen = Validate(bob, receipt);
    EXPECT_EQ(stolen.Status, 400) << stolen.Body;
    EXPECT_EQ(CoreHarness::Json(stolen).at("code"), 3);
    EXPECT_EQ(StoredPurchases(), 1);
}

TEST_F(PurchaseValidation, ReceiptsThatDoNotProveAPurchaseAreRefusedAndNothingIsStored) {
    const std::string payload = Payload("LOCAL.order-3");
    const std::vector<std::pair<std::string, std::string>> cases{
        {"wrong key", Receipt(payload, "another-key")},
        {"not JSON", "{receipt"},
        {"a JSON list", "[]"},
        {"no signature", json{{"Payload", payload}}.dump()},
        {"no payload", json{{"Signature", "c2ln"}}.dump()},
        {"signature not base64", json{{"Payload", payload}, {"Signature", "***"}}.dump()},
        {"payload edited after signing", json{{"Payload", Payload("LOCAL.order-3", "gems_300")},
                                              {"Signature", json::parse(Receipt(payload)).at("Signature")}}
                                             .dump()},
        {"payload not JSON", Receipt("gems please")},
        {"no order id", Receipt(json{{"productId", "gems_50"}, {"purchaseTime", 1}}.dump())},
        {"no purchase time", Receipt(json{{"orderId", "o"}, {"productId", "gems_50"}}.dump())},
        {"a product the game does not sell", Receipt(Payload("LOCAL.order-4", "gems_9000"))},
        {"deeply nested", Receipt(std::string(200, '[') + std::string(200, ']'))},
    };
    for (const auto& [what, receipt] : cases) {
        const auto response = Validate(alice, receipt);
        EXPECT_EQ(response.Status, 400) << what << ": " << response.Body;
        EXPECT_EQ(CoreHarness::Json(response).value("code", -1), 3) << what;
    }
    EXPECT_EQ(StoredPurchases(), 0);
}

TEST_F(PurchaseValidation, WithoutPersistNothingIsKept) {
    const std::string receipt = Receipt(Payload("LOCAL.order-5"));
    const auto checked = Validate(alice, receipt, false);
    ASSERT_EQ(checked.Status, 200) << checked.Body;
    EXPECT_EQ(CoreHarness::Json(checked).at("validated_purchases").at(0).at("seen_before"), false);
    EXPECT_EQ(StoredPurchases(), 0);
    EXPECT_EQ(Validate(bob, receipt).Status, 200) << "nobody had claimed it";
}

TEST_F(PurchaseValidation, TheCallNeedsASession) {
    const auto response = server.Send("POST", kPath, json{{"purchase", Receipt(Payload("o"))}}.dump());
    EXPECT_EQ(response.Status, 401);
}

TEST(PurchaseValidationSettings, AServerWithoutAStoreKeyRefusesEveryPurchase) {
    CoreHarness server;
    const std::string token = server.LoginDevice("device-carol-003").at("token");
    const auto response = server.SendAs(token, "POST", kPath,
                                        json{{"purchase", Receipt(Payload("LOCAL.x"))}, {"persist", true}});
    EXPECT_EQ(response.Status, 400) << response.Body;
}

TEST(PurchaseValidationSettings, TheStoreKeyComesFromTheEnvironmentElseTheStoreSettings) {
    Testing::ScratchFolder content;
    Testing::WriteContent(content.Path(), "{}");
    std::ofstream(content.Path() / "online-play.json") << R"({"Production": {"Key": "ServerKey123"}})";
    std::filesystem::create_directories(content.Path() / "Store");
    std::ofstream(content.Path() / ServerSettings::StoreSettingsFile) << R"({"ReceiptKey": "from-content"})";
    ::unsetenv(std::string(ServerSettings::StoreKeyVariable).c_str());
    auto fromContent = ServerSettings::FromContent(content.Path(), content.Path());
    ASSERT_TRUE(fromContent) << fromContent.Error();
    EXPECT_EQ(fromContent.Value().StoreReceiptKey, "from-content");

    ::setenv(std::string(ServerSettings::StoreKeyVariable).c_str(), "from-environment", 1);
    auto fromEnvironment = ServerSettings::FromContent(content.Path(), content.Path());
    ::unsetenv(std::string(ServerSettings::StoreKeyVariable).c_str());
    ASSERT_TRUE(fromEnvironment);
    EXPECT_EQ(fromEnvironment.Value().StoreReceiptKey, "from-environment");

    std::ofstream(content.Path() / ServerSettings::StoreSettingsFile) << R"({"ReceiptKey": ""})";
    const auto broken = ServerSettings::FromContent(content.Path(), content.Path());
    ASSERT_FALSE(broken);
    EXPECT_NE(broken.Error().find("store-settings.json"), std::string::npos) << broken.Error();
}

}  // namespace
}  // namespace Quillmoor::Server
