/*
 * Pins down what the transaction event factory reports for speed-ups, tasks, item sales, bubbles,
 * shop and store purchases, resource gains and the vault. The fakes answer price and unit lookups
 * from maps that each test fills, and a name missing from a map gives zero, null or an empty
 * value. A test fills the maps, asks a factory for an event and compares its name, action,
 * product, amount and payment. The last test resolves the factory from a container, with and
 * without a price source bound.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "Platform/Di/Container.h"
#include "Quillmoor/Board/BubbleReason.h"
#include "Quillmoor/Board/ItemDataVariables.h"
#include "Quillmoor/DynamicBundles/IDynamicBundleController.h"
#include "Quillmoor/Gameplay/Data/ItemData.h"
#include "Quillmoor/Gameplay/Tasks/TaskAggregate.h"
#include "Quillmoor/Gameplay/Tasks/TaskData.h"
#include "Quillmoor/Gameplay/Tasks/TimeTaskModel.h"
#include "Quillmoor/IAP/IAPProductAggregate.h"
#include "Quillmoor/Items/IItemAggregate.h"
#include "Quillmoor/Items/ItemSettingsAggregate.h"
#include "Quillmoor/Shop/ShopAggregate.h"
#include "Quillmoor/Shop/ShopDataVariables.h"
#include "Quillmoor/Transaction/ITransactionEvent.h"
#include "Quillmoor/Transaction/TransactionEventFactory.h"
#include "Quillmoor/Transaction/TransactionInstaller.h"
#include "Support/FakeDynamicBundles.h"
#include "Support/NullItemAggregate.h"

namespace Tarnwick::Quillmoor::Transaction {
namespace {

using Text = Tarnwick::Common::Option<std::string>;
using Details = Tarnwick::Common::Option<TransactionProductDetails>;
using Payment = Tarnwick::Common::Option<TransactionPaymentDetails>;
using Reward = PlayerResources::Rewards::PlayerRewardDefinition::RewardWithId;
using Kind = PlayerResources::Rewards::PlayerRewardDefinition::ResourceTypeEnum;

// Wraps the pair in an option, so a test can compare it with an event's details in one step,
// presence included.
Details DetailsOf(const std::string& id, int32_t amount) {
    return Details(TransactionProductDetails{id, amount});
}

Payment Paid(const std::string& code, double amount) {
    return Payment(TransactionPaymentDetails{code, amount});
}

// Prices by definition id; a price asked for another item is 0.
class FakeItems final : public Testing::NullItemAggregate {
public:
    std::map<std::string, int32_t> speedUpPrices;
    std::map<std::string, int32_t> bubblePrices;

    [[nodiscard]] int32_t GetBubblePrice(const Gameplay::Data::IItemData& itemData) const override {
        return Lookup(bubblePrices, itemData.ID());
    }
    [[nodiscard]] int32_t GetSpeedUpPrice(const Gameplay::Data::IItemData& itemData) const override {
        return Lookup(speedUpPrices, itemData.ID());
    }

private:
    // The match is exact and case-sensitive. A price stored under Egg1 is found only when the
    // caller passes the definition with that id, not the spelling found in a save.
    static int32_t Lookup(const std::map<std::string, int32_t>& prices, const std::string& id) {
        const auto found = prices.find(id);
        return found == prices.end() ? 0 : found->second;
    }
};

// Units by name and by store product; plain sell prices differ from those in the shop.
class FakeShop final : public Shop::ShopAggregate {
public:
    std::map<std::string, Shop::ShopData> settings;
    std::map<std::string, std::shared_ptr<Shop::ShopDataVariables>> storeUnits;
    std::map<std::string, float> costs;
    std::map<std::string, std::string> categories;
    std::map<std::string, int32_t> sellPrices;
    // Counts store unit lookups so a test can tell when they happen. It is mutable because the
    // lookup that raises it is const.
    mutable int unitLookups = 0;

    [[nodiscard]] Tarnwick::Common::Option<Shop::ShopData> GetShopUnitSettings(
        std::string_view unitName) const override {
        const auto found = settings.find(std::string(unitName));
        return found == settings.end() ? Tarnwick::Common::Option<Shop::ShopData>()
                                       : Tarnwick::Common::Option<Shop::ShopData>(found->second);
    }
    [[nodiscard]] std::shared_ptr<Shop::ShopDataVariables> GetShopUnitForIAP(
        std::string_view productId) const override {
        ++unitLookups;
        const auto found = storeUnits.find(std::string(productId));
        return found == storeUnits.end() ? nullptr : found->second;
    }
    // Keyed by the unit's shopDataName, not by its store product id; a unit without an entry costs
    // 0.
    [[nodiscard]] float GetCost(const Shop::ShopDataVariables& unit) const override {
        const auto found = costs.find(unit.shopDataName);
        return found == costs.end() ? 0.0F : found->second;
    }
    [[nodiscard]] int32_t GetSellPrice(std::string_view itemId, bool inShop) const override {
        const auto found = sellPrices.find(std::string(itemId));
        const int32_t plain = found == sellPrices.end() ? 0 : found->second;
        // The factor of ten keeps the two prices apart: an item listed at 15 gives 15 plain and
        // 150 in the shop, so asking for the wrong one changes the reported amount.
        return inShop ? plain * 10 : plain;
    }
    [[nodiscard]] std::string GetCategoryNameForUnit(const Shop::ShopDataVariables& unit) const override {
        const auto found = categories.find(unit.shopDataName);
        return found == categories.end() ? std::string() : found->second;
    }
};

// Fills in only the id. Currency and price stay at the product's defaults, as for a product whose
// price is not supplied.
IAP::StoreProduct ProductNamed(const std::string& id) {
    IAP::StoreProduct product;
    product.definition.id = id;
    return product;
}

// The store's products by id, with their currency and price.
class FakeProducts final : public IAP::IAPProductAggregate {
public:
    struct Known {
        std::string iso;
        double price;
    };
    std::map<std::string, Known> known;

    [[nodiscard]] Tarnwick::Common::Option<IAP::StoreProduct> GetProductInfo(
        std::string_view productId) const override {
        const auto found = known.find(std::string(productId));
        if (found == known.end()) {
            return {};
        }
        IAP::StoreProduct product = ProductNamed(found->first);
        product.metadata.isoCurrencyCode = found->second.iso;
        // Prices are held in millionths of the currency unit. Adding 0.5 before the cast rounds to
        // the nearest one, since the cast drops the fraction: 4.99 becomes 4990000 even if the
        // product comes out a hair below that.
        product.metadata.localizedPriceMicros = static_cast<int64_t>(found->second.price * 1e6 + 0.5);
        return product;
    }
};

class FakeTasks final : public Gameplay::Tasks::TaskAggregate {
public:
    // The base class is given null for all three of its collaborators; the override below needs
    // none of them, as it reads only the map.
    FakeTasks() : TaskAggregate(nullptr, nullptr, nullptr) {}
    std::map<std::string, int32_t> prices;
    [[nodiscard]] int32_t GetSpeedUpPrice(
        const Gameplay::Tasks::IReadOnlyTimeTaskModel& task) const override {
        const auto found = prices.find(task.TaskId());
        return found == prices.end() ? 0 : found->second;
    }
};

using Tarnwick::Quillmoor::Testing::FakeDynamicBundles;

// The id doubles as the name, so a lookup by asset name and a price lookup by id use the same
// string.
std::shared_ptr<Gameplay::Data::ItemData> Definition(const std::string& id, const std::string& type,
                                                     int32_t level) {
    auto item = std::make_shared<Gameplay::Data::ItemData>();
    item->Identifier = id;
    item->SetName(id);
    item->SetType(type);
    item->SetLevel(level);
    return item;
}

// Sets nothing but the name, which is all that ties a saved slot to its definition in the
// catalogue.
Board::ItemDataVariables Saved(const std::string& id) {
    Board::ItemDataVariables slot;
    slot.itemDataName = id;
    return slot;
}

// No store product id is set. Tests that need the unit to be sold by the store assign productId
// themselves.
std::shared_ptr<Shop::ShopDataVariables> Unit(const std::string& name, const std::string& currency,
                                              int32_t itemCount) {
    auto unit = std::make_shared<Shop::ShopDataVariables>();
    unit->shopDataName = name;
    unit->CurrencyCode = currency;
    unit->itemCount = itemCount;
    return unit;
}

class PricedTransactionTest : public ::testing::Test {
protected:
    // The catalogue knows just Tool2 and Egg1, so other ids stand for unknown items. The fakes
    // have in-class initializers and therefore exist before this body runs, which lets it fill the
    // shop's maps.
    PricedTransactionTest() {
        catalogue = std::make_shared<Items::ItemSettingsAggregate>(
            std::vector<std::shared_ptr<Gameplay::Data::ItemData>>{Definition("Tool2", "Tool", 2),
                                                                   Definition("Egg1", "Egg", 1)});
        shop->categories = {{"GemPack", "Gems"}, {"CoinPack", "Offers"}};
        shop->costs = {{"GemPack", 4.99F}, {"CoinPack", 30.0F}};
    }

    // Each call makes a new factory over the same fakes, so what a test puts into a map is visible
    // to factories made earlier too. One of the lookups is left null.
    [[nodiscard]] TransactionEventFactory Factory() const {
        return TransactionEventFactory(TransactionEventFactory::Lookups{catalogue, items, shop, products,
                                                                        tasks, nullptr, dynamicBundles});
    }

    std::shared_ptr<Items::ItemSettingsAggregate> catalogue;
    std::shared_ptr<FakeItems> items = std::make_shared<FakeItems>();
    std::shared_ptr<FakeShop> shop = std::make_shared<FakeShop>();
    std::shared_ptr<FakeProducts> products = std::make_shared<FakeProducts>();
    std::shared_ptr<FakeTasks> tasks = std::make_shared<FakeTasks>();
    std::shared_ptr<FakeDynamicBundles> dynamicBundles = std::make_shared<FakeDynamicBundles>();
};

TEST_F(PricedTransactionTest, SpeedUpsPriceTheItemOrTheShipmentAndOnlyShipmentsReportAPayment) {
    items->speedUpPrices = {{"Tool2", 6}};
    tasks->prices = {{"ship_7", 4}};
    Gameplay::Tasks::TimeTaskModel shipment;
    shipment.SetTaskId("ship_7");
    const auto factory = Factory();

    const auto item =
        factory.CreateSpeedUpPurchaseTransaction(*catalogue->GetItemSettingsByAssetName("Tool2"));
    const auto task = factory.CreateSpeedUpPurchaseTransaction(shipment);
    // The price is passed in directly here. The task fake has no entry for ship_8, so a lookup
    // would give 0 and not the expected 9.
    const auto priced = factory.CreateSpeedUpPurchaseTransaction("ship_8", 9);

    struct Case {
        std::shared_ptr<const ITransactionEvent> event;
        std::string id;
        float amount;
        Payment payment;
    };
    // The item speed-up is expected to carry no payment at all, while both shipment forms repeat
    // their amount as an HC payment.
    const Case cases[] = {{item, "Tool2", 6.0F, Payment()},
                          {task, "ship_7", 4.0F, Paid("HC", 4.0)},
                          {priced, "ship_8", 9.0F, Paid("HC", 9.0)}};
    for (const auto& c : cases) {
        EXPECT_EQ(c.event->EventName(), "spend_hc") << c.id;
        EXPECT_EQ(c.event->UserAction(), "Speed Up") << c.id;
        EXPECT_EQ(c.event->ProductId(), Text(c.id));
        EXPECT_EQ(c.event->ProductDetails(), DetailsOf(c.id, 1));
        EXPECT_EQ(c.event->CurrencyType(), "HC") << c.id;
        EXPECT_FLOAT_EQ(c.event->CurrencyAmount(), c.amount) << c.id;
        EXPECT_EQ(c.event->PaymentDetails(), c.payment) << c.id;
        EXPECT_FALSE(c.event->IsRealCurrencyPurchase()) << c.id;
    }
}

TEST_F(PricedTransactionTest, CompletingATaskSpendsItsCompletionCost) {
    Gameplay::Tasks::TaskData task;
    // The product id is expected to be the type followed directly by the level: "task_" and 12
    // give "task_12".
    task.SetType("task_");
    task.SetLevel(12);
    task.CompleteCost = 120;
    const auto event = Factory().CreateCompleteTaskTransaction(task);
    EXPECT_EQ(event->EventName(), "spend_sc");
    EXPECT_EQ(event->UserAction(), "Complete Task");
    EXPECT_EQ(event->ProductId(), Text("task_12"));
    EXPECT_EQ(event->ProductDetails(), DetailsOf("task_12", 1));
    EXPECT_FLOAT_EQ(event->CurrencyAmount(), 120.0F);
    EXPECT_EQ(event->PaymentDetails(), Paid("SC", 120.0));
}

TEST_F(PricedTransactionTest, SellingAndUndoingUseTheDefinitionsIdAndItsPlainSellPrice) {
    shop->sellPrices = {{"Tool2", 15}};
    const auto factory = Factory();
    // The save may hold the id in lower case; the event names the catalogue's id.
    const auto sold = factory.CreateSellTransaction(Saved("tool2"));
    // The undo is built from the same lower-case slot as the sale, so both have to go through the
    // catalogue to arrive at Tool2.
    const auto reverted = factory.CreateSellRevertTransaction(Saved("tool2"));

    EXPECT_EQ(sold->EventName(), "currency_gain");
    EXPECT_EQ(sold->UserAction(), "Sell Item");
    EXPECT_EQ(reverted->EventName(), "spend_sc");
    EXPECT_EQ(reverted->UserAction(), "Revert Sell Item");
    // Sale and undo differ only in event name and action. The amount is positive in both, so the
    // direction of the coins shows in the name alone.
    for (const auto& event : {sold, reverted}) {
        EXPECT_EQ(event->ProductId(), Text("Tool2"));
        EXPECT_EQ(event->ProductDetails(), DetailsOf("Tool2", 1));
        EXPECT_EQ(event->CurrencyType(), "SC");
        // The plain price of 15 is wanted; the in-shop price from the fake would be 150.
        EXPECT_FLOAT_EQ(event->CurrencyAmount(), 15.0F);
        EXPECT_EQ(event->PaymentDetails(), Paid("SC", 15.0));
        EXPECT_FALSE(event->IsRealCurrencyPurchase());
    }
}

TEST_F(PricedTransactionTest, SellingAnItemTheCatalogueLacksReportsNothingSold) {
    // Ghost has a price but no definition. Expecting 0 and not 40 shows that an item missing from
    // the catalogue must not be priced by its raw id.
    shop->sellPrices = {{"Ghost", 40}};
    const auto event = Factory().CreateSellTransaction(Saved("Ghost"));
    EXPECT_EQ(event->ProductId(), Text(""));
    EXPECT_FLOAT_EQ(event->CurrencyAmount(), 0.0F);
    // The payment is still present, with the currency and a zero, which differs from an event that
    // has no payment.
    EXPECT_EQ(event->PaymentDetails(), Paid("SC", 0.0));
}

TEST_F(PricedTransactionTest, BubblePurchasesNameTheReasonAndPayTheBoardsPrice) {
    items->bubblePrices = {{"Egg1", 3}};
    const auto factory = Factory();
    struct Case {
        int reason;
        const char* action;
    };
    // Reasons 1 and 2 have their own action names. Both 0 and 7 must fall back to
    // Bubble_Undefined, so an unexpected number still yields a usable event.
    for (const Case c : {Case{1, "Bubble"}, Case{2, "Bubble_Creator"}, Case{0, "Bubble_Undefined"},
                         Case{7, "Bubble_Undefined"}}) {
        // The lower-case egg1 has to be resolved to the definition Egg1 first: the price map holds
        // only that spelling, and the raw id would give 0 in place of 3.
        const auto event =
            factory.CreateBubblePurchaseTransaction("egg1", static_cast<Board::BubbleReason>(c.reason));
        EXPECT_EQ(event->EventName(), "spend_hc") << c.reason;
        EXPECT_EQ(event->UserAction(), c.action) << c.reason;
        EXPECT_EQ(event->ProductId(), Text("Egg1")) << c.reason;
        EXPECT_EQ(event->ProductDetails(), DetailsOf("Egg1", 1)) << c.reason;
        EXPECT_FLOAT_EQ(event->CurrencyAmount(), 3.0F) << c.reason;
        EXPECT_EQ(event->PaymentDetails(), Paid("HC", 3.0)) << c.reason;
    }
    const auto unknown = factory.CreateBubblePurchaseTransaction("Nothing", Board::BubbleReason::Merge);
    EXPECT_EQ(unknown->ProductId(), Text(""));
    EXPECT_FLOAT_EQ(unknown->CurrencyAmount(), 0.0F);
}

TEST_F(PricedTransactionTest, AStorePurchaseReportsTheUnitsCostAndTheStoresPrice) {
    // Two sources happen to agree on 4.99 here: the amount comes from the shop's cost for GemPack
    // and the payment from the store product. The 80 in the details is the unit's item count.
    auto unit = Unit("GemPack", "RC", 80);
    unit->productId = std::string("gems_pack_1");
    shop->storeUnits = {{"gems_pack_1", unit}};
    products->known = {{"gems_pack_1", {"EUR", 4.99}}};

    // The store hands over its product with its price.
    const auto event =
        Factory().CreateIAPTransaction(products->GetProductInfo("gems_pack_1").GetOrElse(ProductNamed("")));
    // The event name ends in the unit's currency code in lower case, so RC gives spend_rc, while
    // CurrencyType keeps the upper-case form.
    EXPECT_EQ(event->EventName(), "spend_rc");
    EXPECT_EQ(event->UserAction(), "Shop Gems");
    EXPECT_EQ(event->ProductId(), Text("gems_pack_1"));
    EXPECT_EQ(event->ProductDetails(), DetailsOf("gems_pack_1", 80));
    EXPECT_EQ(event->CurrencyType(), "RC");
    EXPECT_FLOAT_EQ(event->CurrencyAmount(), 4.99F);
    EXPECT_EQ(event->PaymentDetails(), Paid("EUR", 4.99));
    EXPECT_TRUE(event->IsRealCurrencyPurchase());
}

TEST_F(PricedTransactionTest, AStorePurchaseOfNoKnownUnitStillReportsTheProduct) {
    // With no unit there is no currency code and no category, which leaves the bare prefixes
    // "spend_" and "Shop ". The id survives in ProductId, but the details, which depend on the
    // unit, are empty with a count of 0.
    const auto event = Factory().CreateIAPTransaction(ProductNamed("old_pack"));
    EXPECT_EQ(event->EventName(), "spend_");
    EXPECT_EQ(event->UserAction(), "Shop ");
    EXPECT_EQ(event->ProductId(), Text("old_pack"));
    EXPECT_EQ(event->ProductDetails(), DetailsOf("", 0));
    EXPECT_FLOAT_EQ(event->CurrencyAmount(), 0.0F);
    EXPECT_TRUE(event->IsRealCurrencyPurchase());
}

TEST_F(PricedTransactionTest, GemPricedUnitsCarryThePurchaseNumberInTheirProductId) {
    // The potency is an option so that a unit with a zero potency and a unit without any settings
    // can be told apart as inputs; both are expected to leave the product id plain.
    struct Case {
        const char* name;
        Tarnwick::Common::Option<float> potency;
        const char* productId;
    };
    const Case cases[] = {{"1.5", 1.5F, "GemPack_3"},
                          {"0", 0.0F, "GemPack"},
                          {"no settings", Tarnwick::Common::Option<float>(), "GemPack"}};
    for (const auto& c : cases) {
        // The fake shop is shared by all three cases. Without the clear, the last one would still
        // see the settings stored by the case before it.
        shop->settings.clear();
        c.potency.MatchSome([&](float potency) {
            Shop::ShopData data;
            data.SetGemPotency(potency);
            shop->settings["GemPack"] = data;
        });
        auto unit = Unit("GemPack", "HC", 5);
        // The suffix is the number of the purchase being made, one more than those already made: 2
        // earlier buys give GemPack_3.
        unit->buyTimes = 2;
        const auto event = Factory().CreateShopPurchaseTransaction(*unit);
        EXPECT_EQ(event->EventName(), "spend_hc") << c.name;
        EXPECT_EQ(event->UserAction(), "Shop Gems") << c.name;
        EXPECT_EQ(event->ProductId(), Text(c.productId)) << c.name;
        EXPECT_EQ(event->ProductDetails(), DetailsOf(c.productId, 5)) << c.name;
        EXPECT_EQ(event->CurrencyType(), "HC") << c.name;
        // The amount is the shop's cost for GemPack, set in the fixture, whatever the unit's
        // currency. Potency affects only the product id.
        EXPECT_FLOAT_EQ(event->CurrencyAmount(), 4.99F) << c.name;
        EXPECT_FALSE(event->PaymentDetails().HasValue()) << c.name;
        EXPECT_FALSE(event->IsRealCurrencyPurchase()) << c.name;
    }
}

TEST_F(PricedTransactionTest, ShopPurchaseOverridesReplaceTheActionAndTheDetails) {
    const auto unit = Unit("CoinPack", "SC", 1);
    // The overrides replace the action and the details only. Product id, event name and the cost
    // of 30 still come from the unit, so the event may name CoinPack while its details name Tool2.
    const auto event =
        Factory().CreateShopPurchaseTransaction(*unit, Text("Flash Sale"), DetailsOf("Tool2", 3));
    EXPECT_EQ(event->UserAction(), "Flash Sale");
    EXPECT_EQ(event->ProductId(), Text("CoinPack"));
    EXPECT_EQ(event->ProductDetails(), DetailsOf("Tool2", 3));
    EXPECT_EQ(event->EventName(), "spend_sc");
    EXPECT_FLOAT_EQ(event->CurrencyAmount(), 30.0F);
}

TEST_F(PricedTransactionTest, AStoreUnitBoughtInTheShopIsRealMoneyWithTheStoresPriceWhenKnown) {
    auto unit = Unit("GemPack", "RC", 80);
    unit->productId = std::string("gems_pack_1");
    // The store price of 5.49 differs from the shop's cost of 4.99, so the payment check can pass
    // only with the store's figure.
    products->known = {{"gems_pack_1", {"USD", 5.49}}};
    const auto known = Factory().CreateShopPurchaseTransaction(*unit);
    EXPECT_EQ(known->ProductId(), Text("gems_pack_1"));
    EXPECT_EQ(known->ProductDetails(), DetailsOf("gems_pack_1", 80));
    EXPECT_EQ(known->PaymentDetails(), Paid("USD", 5.49));
    EXPECT_TRUE(known->IsRealCurrencyPurchase());

    products->known.clear();
    const auto unknown = Factory().CreateShopPurchaseTransaction(*unit);
    // An unknown store product still gives a payment, with an empty currency and 0, and the
    // purchase remains marked as real money because that doesn't depend on the store's answer.
    EXPECT_EQ(unknown->PaymentDetails(), Paid("", 0.0));
    EXPECT_TRUE(unknown->IsRealCurrencyPurchase());
}

TEST_F(PricedTransactionTest, AStoreUnitsCoinsAndGemsAreReportedAnewOnEachPass) {
    Shop::ShopData pack;
    pack.SetIncludesCoins(250);
    pack.SetIncludesGems(12);
    // Energy is set as well, yet only two events are expected below: coins and gems are reported
    // here and energy is not.
    pack.SetIncludesEnergy(30);
    shop->settings = {{"CoinPack", pack}};
    // The map key is the store's product id and CoinPack is the unit's own name. The events must
    // carry the former, while settings and category are found by the latter.
    shop->storeUnits = {{"coin_pack", Unit("CoinPack", "RC", 1)}};

    // Declared outside the block so that the events are checked after the sequence is gone; they
    // must not depend on it.
    std::vector<std::shared_ptr<const ITransactionEvent>> first;
    {
        // The factory is a temporary that ends with this statement, while the sequence is walked
        // afterwards. What the sequence needs must therefore stay usable without that factory
        // object.
        const auto sequence = Factory().CreateGainResourceFromShopTransactions(ProductNamed("coin_pack"));
        EXPECT_EQ(shop->unitLookups, 0) << "building the sequence looks nothing up";
        for (const auto& event : sequence) {
            first.push_back(event);
        }
        // A later grant changes the unit; the next pass reports what it holds then.
        shop->settings["CoinPack"].SetIncludesGems(20);
        const auto second = sequence.ToVector();
        // Stops the test before second[1] is read if the pass gave fewer events. Coins come first
        // and gems second, hence index 1 for the changed amount.
        ASSERT_EQ(second.size(), 2u);
        EXPECT_FLOAT_EQ(second[1]->CurrencyAmount(), 20.0F);
    }
    ASSERT_EQ(first.size(), 2u);
    // The gems are still 12 here: these events were made in the first pass, before the unit was
    // changed to 20, and must not follow the change.
    const struct {
        const char* code;
        int32_t amount;
    } expected[] = {{"SC", 250}, {"HC", 12}};
    for (size_t i = 0; i < first.size(); ++i) {
        const auto& event = *first[i];
        EXPECT_EQ(event.EventName(), "currency_gain");
        // The action is built from the category and the code: for the coins it reads "Shop Offers
        // containing SC".
        EXPECT_EQ(event.UserAction(), std::string("Shop Offers containing ") + expected[i].code);
        EXPECT_EQ(event.ProductId(), Text("coin_pack"));
        EXPECT_EQ(event.ProductDetails(), DetailsOf("coin_pack", expected[i].amount));
        EXPECT_EQ(event.CurrencyType(), expected[i].code);
        EXPECT_FLOAT_EQ(event.CurrencyAmount(), static_cast<float>(expected[i].amount));
        EXPECT_FALSE(event.PaymentDetails().HasValue());
        EXPECT_TRUE(event.IsRealCurrencyPurchase());
    }
}

TEST_F(PricedTransactionTest, AStoreUnitSellingAnOfferReportsTheOffersCoins) {
    Shop::ShopData offerUnit;
    // The unit holds no coins or gems of its own. Its bundle id leads to the offer stored under
    // "starter", whose contents are to be reported in their place.
    offerUnit.SetBundleSettingsId("starter");
    shop->settings = {{"CoinPack", offerUnit}};
    shop->storeUnits = {{"starter_pack", Unit("CoinPack", "RC", 1)}};
    dynamicBundles->offers["starter"] =
        Quillmoor::Testing::FakeDynamicBundles::Offer({Reward("X", 2, Kind::Item)}, 100, 0);

    const auto events =
        Factory().CreateGainResourceFromShopTransactions(ProductNamed("starter_pack")).ToVector();
    // The offer has an item reward, 100 coins and a zero amount. Only the coins produce an event:
    // neither the item nor the zero gets one.
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0]->CurrencyType(), "SC");
    EXPECT_FLOAT_EQ(events[0]->CurrencyAmount(), 100.0F);

    // A product without a unit gives an empty sequence, so a caller can loop over it without
    // checking first.
    EXPECT_TRUE(Factory().CreateGainResourceFromShopTransactions(ProductNamed("unknown")).ToVector().empty());
}

TEST_F(PricedTransactionTest, OpeningTheVaultIsARealMoneyGainOfGems) {
    products->known = {{"vault_1", {"GBP", 2.99}}};
    const auto factory = Factory();
    // The 340 gems are both the currency amount and the count in the details. The real money paid
    // appears only in the payment, taken from the store product.
    const auto event = factory.CreateOpenVaultTransaction(340, "vault_1");
    EXPECT_EQ(event->EventName(), "earn_hc");
    EXPECT_EQ(event->UserAction(), "Open Vault");
    EXPECT_EQ(event->ProductId(), Text("vault_1"));
    EXPECT_EQ(event->ProductDetails(), DetailsOf("vault_1", 340));
    EXPECT_EQ(event->CurrencyType(), "HC");
    EXPECT_FLOAT_EQ(event->CurrencyAmount(), 340.0F);
    EXPECT_EQ(event->PaymentDetails(), Paid("GBP", 2.99));
    EXPECT_TRUE(event->IsRealCurrencyPurchase());

    // A product the store doesn't know leaves the payment empty but present, just as for a shop
    // purchase.
    EXPECT_EQ(factory.CreateOpenVaultTransaction(340, "vault_gone")->PaymentDetails(), Paid("", 0.0));
}

TEST(TransactionInstallerTest, TheFactoryAsksTheShopWhenBoundAndReportsZeroWithoutIt) {
    Gameplay::Tasks::TimeTaskModel shipment;
    shipment.SetTaskId("ship_1");
    {
        const auto container = Platform::Di::Container::Create();
        container->Install<TransactionInstaller>();
        // Nothing but the installer is in this container, so resolving must work with the price
        // and item sources absent; the events then fall back to 0 and an empty product id.
        const auto factory = container->Resolve<ITransactionEventFactory>();
        EXPECT_FLOAT_EQ(factory->CreateSpeedUpPurchaseTransaction(shipment)->CurrencyAmount(), 0.0F);
        EXPECT_EQ(factory->CreateSellTransaction(Saved("Tool2"))->ProductId(), Text(""));
    }
    const auto container = Platform::Di::Container::Create();
    auto tasks = std::make_shared<FakeTasks>();
    tasks->prices = {{"ship_1", 7}};
    // Bound before the installer runs and the factory is resolved. The amount of 7 comes from this
    // fake, in contrast to the 0 above for the same shipment.
    container->Bind<Gameplay::Tasks::TaskAggregate>().FromInstance(tasks);
    container->Install<TransactionInstaller>();
    const auto factory = container->Resolve<ITransactionEventFactory>();
    EXPECT_FLOAT_EQ(factory->CreateSpeedUpPurchaseTransaction(shipment)->CurrencyAmount(), 7.0F);
    // A second resolve must return the same pointer, so one factory is shared by everything that
    // uses this container.
    EXPECT_EQ(factory, container->Resolve<ITransactionEventFactory>());
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Transaction
