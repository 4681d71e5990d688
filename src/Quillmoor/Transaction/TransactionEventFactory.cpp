#include "Quillmoor/Transaction/TransactionEventFactory.h"

#include <memory>

#include "Common/Logging/TWDebug.h"
#include "Quillmoor/Board/BubbleReason.h"
#include "Quillmoor/Board/ItemDataVariables.h"
#include "Quillmoor/Bundle/IBundleControllerReadOnly.h"
#include "Quillmoor/Bundle/NoBundleOffers.h"
#include "Quillmoor/DynamicBundles/IDynamicBundleController.h"
#include "Quillmoor/Gameplay/Data/ItemData.h"
#include "Quillmoor/Gameplay/Tasks/IReadOnlyTimeTaskModel.h"
#include "Quillmoor/Gameplay/Tasks/TaskAggregate.h"
#include "Quillmoor/Gameplay/Tasks/TaskData.h"
#include "Quillmoor/IAP/IAPProductAggregate.h"
#include "Quillmoor/IAP/StoreProduct.h"
#include "Quillmoor/Items/IItemAggregate.h"
#include "Quillmoor/Items/IItemSettingsAggregate.h"
#include "Quillmoor/PlayerResources/Rewards/PlayerRewardDefinition.h"
#include "Quillmoor/Shop/ShopAggregate.h"
#include "Quillmoor/Shop/ShopData.h"
#include "Quillmoor/Shop/ShopDataVariables.h"
#include "Quillmoor/Transaction/TransactionEvent.h"

namespace Tarnwick::Quillmoor::Transaction {

namespace {

using Text = Tarnwick::Common::Option<std::string>;
using Product = Tarnwick::Common::Option<TransactionProductDetails>;
using Payment = Tarnwick::Common::Option<TransactionPaymentDetails>;

// Codes and ids are ASCII; no locale takes part.
std::string AsciiLower(std::string_view text) {
    // Works on a copy, so the caller's text stays as it is. Only the letters A to Z change:
    // "spend_SC" becomes "spend_sc", while digits, underscores and non-ASCII bytes pass through.
    std::string lower(text);
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return lower;
}

// Takes the amount as a float, for shop costs that may have a fraction; whole amounts come through
// Make. The texts and options are taken by value and moved on, so a caller that passes a named
// variable keeps its own copy.
ITransactionEventFactory::Event MakeWithCost(std::string eventName, std::string userAction, Text productId,
                                             Product details, std::string currency, float amount,
                                             Payment payment, bool real) {
    return std::make_shared<TransactionEvent>(std::move(eventName), std::move(userAction),
                                              std::move(productId), std::move(details), std::move(currency),
                                              amount, std::move(payment), real);
}

// The amount becomes a float here: whole numbers are exact up to 16,777,216, and larger ones may
// be rounded. Unless the caller says otherwise, the event has no payment and is not marked as a
// real-currency purchase.
ITransactionEventFactory::Event Make(std::string eventName, std::string userAction, Text productId,
                                     Product details, std::string currency, int32_t amount,
                                     Payment payment = {}, bool real = false) {
    return MakeWithCost(std::move(eventName), std::move(userAction), std::move(productId), std::move(details),
                        std::move(currency), static_cast<float>(amount), std::move(payment), real);
}

// Callers pass Text() for details that name no product.
TransactionProductDetails Details(Text productId, int32_t amount) {
    return TransactionProductDetails{std::move(productId), amount};
}

// The payment holds the amount as a double, which represents every int32_t exactly, so for large
// values it can be more precise than the event's own float amount.
TransactionPaymentDetails Paid(std::string code, int32_t amount) {
    return TransactionPaymentDetails{std::move(code), static_cast<double>(amount)};
}

// After this a missing text and an empty one look the same. CreateShopPurchaseTransaction relies
// on that when it tests the store id.
std::string TextOrEmpty(const Text& text) {
    return text.GetOrElse(std::string());
}

// Stand in for lookups the context does not bind: they know nothing.
class EmptyShop final : public Shop::ShopAggregate {
public:
    [[nodiscard]] UnitPtr GetShopUnitData(std::string_view /*unitId*/) const override { return nullptr; }
    // Callers test for this null: ShopGains then returns no events, and CreateIAPTransaction falls
    // back to empty texts and zero amounts.
    [[nodiscard]] UnitPtr GetShopUnitForIAP(std::string_view /*productId*/) const override { return nullptr; }
    [[nodiscard]] Tarnwick::Common::Option<Shop::ShopData> GetShopUnitSettings(
        std::string_view /*unitId*/) const override {
        return {};
    }
    [[nodiscard]] std::vector<std::string> GetSectionUnitItemIds(
        std::string_view /*sectionId*/) const override {
        return {};
    }
    [[nodiscard]] std::string GetCategoryNameForUnit(const Shop::ShopDataVariables& /*unit*/) const override {
        return {};
    }
    [[nodiscard]] float GetCost(const Shop::ShopDataVariables& /*unit*/) const override { return 0.0F; }
    [[nodiscard]] int32_t GetSellPrice(std::string_view /*itemId*/, bool /*inShop*/) const override {
        return 0;
    }
};

// Finding no product makes StorePayment return its empty payment. GetISOCurrencyCode and GetPrice
// are not overridden, so CreateIAPTransaction, which calls them directly, gets the base class's
// answer.
class EmptyStore final : public IAP::IAPProductAggregate {
public:
    [[nodiscard]] Tarnwick::Common::Option<IAP::StoreProduct> GetProductInfo(
        std::string_view /*productId*/) const override {
        return {};
    }
};

// One instance is built on first use and kept until the program exits, so the returned reference
// stays valid after the call. It has no state of its own, which lets every factory share it.
const Shop::ShopAggregate& NoShop() {
    static const EmptyShop shop;
    return shop;
}

const IAP::IAPProductAggregate& NoProducts() {
    static const EmptyStore products;
    return products;
}

// Used by the shop gains when no dynamic bundle controller is bound. It is passed on as a const
// reference, so of these overrides only GetBundleConfig can be called through it, and that one
// finds nothing.
class NoDynamicBundles final : public DynamicBundles::IDynamicBundleController {
public:
    [[nodiscard]] StartedEvent& BundleStarted() override { return started_; }
    [[nodiscard]] ExpiredEvent& BundleExpired() override { return expired_; }
    [[nodiscard]] BoughtEvent& BundleBought() override { return bought_; }
    void Initialize() override {}
    [[nodiscard]] Platform::Async::Task<DynamicBundles::DynamicBundlePurchaseResult> Buy(
        std::shared_ptr<const DynamicBundles::IDynamicBundle> /*bundle*/,
        Platform::Async::CancellationToken /*ct*/) override {
        // The result is a default one; neither the bundle nor the token is read.
        return Platform::Async::Task<DynamicBundles::DynamicBundlePurchaseResult>::FromResult({});
    }
    [[nodiscard]] std::vector<std::shared_ptr<const DynamicBundles::IDynamicBundle>> GetActiveBundles()
        override {
        return {};
    }
    [[nodiscard]] Tarnwick::Common::Option<DynamicBundles::DynamicBundleDataConfig> GetBundleConfig(
        std::string_view /*id*/) const override {
        return {};
    }
    [[nodiscard]] bool HasUnseenBundles() override { return false; }
    void MarkBundlesAsSeen() override {}

private:
    StartedEvent started_;
    ExpiredEvent expired_;
    BoughtEvent bought_;
};

// The payment of a real-money purchase: the store's currency and price, or empty and 0 for an unknown
// product.
TransactionPaymentDetails StorePayment(const IAP::IAPProductAggregate& products,
                                       const Tarnwick::Common::Option<IAP::StoreProduct>& product) {
    return product.Match(
        [&](const IAP::StoreProduct& known) {
            return TransactionPaymentDetails{products.GetISOCurrencyCode(known), products.GetPrice(known)};
        },
        [] { return TransactionPaymentDetails{}; });
}

// Builds one event for each money or gem reward of the shop unit that sells the product. If that
// unit is in category "Starter" and gives 500 money and 20 gems, the result is "Shop Starter
// containing SC" with 500 and "Shop Starter containing HC" with 20, in the order of the rewards.
std::vector<ITransactionEventFactory::Event> ShopGains(
    const Shop::ShopAggregate& shop, const Bundle::IBundleControllerReadOnly& bundles,
    const DynamicBundles::IDynamicBundleController& dynamic, const IAP::StoreProduct& product) {
    using Definition = PlayerResources::Rewards::PlayerRewardDefinition;
    std::vector<ITransactionEventFactory::Event> events;
    const auto unit = shop.GetShopUnitForIAP(product.definition.id);
    // Without a unit there is nothing to gain. The test has to come before the unit is
    // dereferenced below.
    if (!unit) {
        return events;
    }
    const std::string category = shop.GetCategoryNameForUnit(*unit);
    // The rewards come from the settings stored under the unit's shopDataName. A unit without
    // settings gives an empty list, so the loop adds nothing.
    const auto rewards =
        shop.GetShopUnitSettings(unit->shopDataName)
            .Match([&](const Shop::ShopData& data) { return Definition::GetRewards(data, bundles, dynamic); },
                   [] { return Definition::Rewards(); });
    for (const auto& reward : rewards) {
        std::string code;
        if (reward.resourceType == Definition::ResourceTypeEnum::Money) {
            code = "SC";
        } else if (reward.resourceType == Definition::ResourceTypeEnum::Gem) {
            code = "HC";
        } else {
            // Other kinds of reward have no code here and give no event.
            continue;
        }
        // The gain is marked as real currency but has no payment; the store price goes into the
        // event from CreateIAPTransaction. The reward amount is used twice, as the count in the
        // details and as the event's amount.
        events.push_back(Make(std::string(TransactionEventFactory::CurrencyGainEventName),
                              "Shop " + category + " containing " + code, product.definition.id,
                              Details(product.definition.id, reward.ResourceAmount), code,
                              reward.ResourceAmount, Payment(), true));
    }
    return events;
}

}  // namespace

// No pointer is checked here, because the methods test each lookup at the point of use.
TransactionEventFactory::TransactionEventFactory(Lookups lookups) : lookups_(std::move(lookups)) {}

std::pair<std::string, int32_t> TransactionEventFactory::SoldItem(
    const Board::ItemDataVariables& savedItem) const {
    // The price is looked up by id, so without the item settings neither value can be found.
    if (!lookups_.itemSettings) {
        return {std::string(), 0};
    }
    const std::string id = lookups_.itemSettings->GetItemSettings(savedItem).Match(
        [](const Items::IItemSettingsAggregate::ItemDataPtr& item) {
            // A found entry can still hold a null pointer, so it is tested too. Both kinds of miss
            // end as the empty id that is tested next.
            return item ? item->GetId() : std::string();
        },
        [] { return std::string(); });
    if (id.empty()) {
        return {id, 0};
    }
    // With no shop bound the id is still returned, and only the price becomes 0.
    const Shop::ShopAggregate& shop = lookups_.shop ? *lookups_.shop : NoShop();
    return {id, shop.GetSellPrice(id, false)};
}

// Lower case is applied after joining, so the case of the code does not matter: "SC" and "sc" both
// give "spend_sc". An empty code gives "spend_".
std::string TransactionEventFactory::SpendName(std::string_view code) {
    return AsciiLower(std::string(SpendCurrencyEventName) + "_" + std::string(code));
}

std::string TransactionEventFactory::EarnName(std::string_view code) {
    return AsciiLower(std::string(EarnCurrencyEventName) + "_" + std::string(code));
}

std::string TransactionEventFactory::TaskResourceCurrency(std::string_view resourceId) {
    // Tasks pass codes as well as reward names; creator materials ("CUR_") count like event resources.
    if (resourceId == "experience") {
        return "XP";
    }
    if (resourceId == "money" || resourceId == "SC") {
        return "SC";
    }
    if (resourceId == "gems" || resourceId == "HC") {
        return "HC";
    }
    if (resourceId == "energy" || resourceId == "EN") {
        return "EN";
    }
    // "RES_" may stand anywhere in the id, but "CUR_" must begin it: "event_RES_3" and "CUR_wood"
    // give "CM", while "my_CUR_wood" does not. Case matters in all these comparisons.
    if (resourceId.find("RES_") != std::string_view::npos || resourceId.starts_with("CUR_")) {
        return "CM";
    }
    // An unknown id does not stop the caller: CreateResourceGainedFromCompletingTaskTransaction
    // still builds its event, with an empty currency and the name "earn_".
    TWDebug::LogError("Failed to get resource type with id: '" + std::string(resourceId) + "'");
    return "";
}

std::string TransactionEventFactory::BubbleUserAction(Board::BubbleReason reason) {
    // There is no default label, so a compiler that checks enum switches can point out a newly
    // added reason. Until it gets a case, such a value ends at the last return.
    switch (reason) {
        case Board::BubbleReason::Merge:
            return "Bubble";
        case Board::BubbleReason::CreatorRandomBubble:
            return "Bubble_Creator";
        case Board::BubbleReason::Undefined:
            break;
    }
    return "Bubble_Undefined";
}

ITransactionEventFactory::Event TransactionEventFactory::CreatePurchaseBackpackSlotTransaction(
    int32_t price, int32_t slotNumber) const {
    // Slot 5 gives "backpack_5", which serves both as the event's product id and as the id in the
    // details.
    const std::string id = "backpack_" + std::to_string(slotNumber);
    return Make(SpendName("SC"), "Backpack", id, Details(id, 1), "SC", price,
                TransactionPaymentDetails{"SC", static_cast<double>(price)});
}

// This event carries no payment, unlike the two task overloads below, which repeat the price as an
// HC payment.
ITransactionEventFactory::Event TransactionEventFactory::CreateSpeedUpPurchaseTransaction(
    const Gameplay::Data::ItemData& item) const {
    const std::string id = item.GetId();
    // With no item lookup the price is 0 and the event is still built.
    const int32_t price = lookups_.items ? lookups_.items->GetSpeedUpPrice(item) : 0;
    return Make(SpendName("HC"), "Speed Up", id, Details(id, 1), "HC", price);
}

// Asks the task lookup for the price. When the price is already known, the overload taking
// gemPrice needs no lookup.
ITransactionEventFactory::Event TransactionEventFactory::CreateSpeedUpPurchaseTransaction(
    const Gameplay::Tasks::IReadOnlyTimeTaskModel& task) const {
    const std::string& id = task.TaskId();
    const int32_t price = lookups_.tasks ? lookups_.tasks->GetSpeedUpPrice(task) : 0;
    return Make(SpendName("HC"), "Speed Up", id, Details(id, 1), "HC", price, Paid("HC", price));
}

// Uses the caller's price and reads no lookup. Task "t7" at 12 gems gives "spend_hc" with an
// amount of 12 and a payment of 12 HC.
ITransactionEventFactory::Event TransactionEventFactory::CreateSpeedUpPurchaseTransaction(
    std::string_view taskId, int32_t gemPrice) const {
    return Make(SpendName("HC"), "Speed Up", std::string(taskId), Details(std::string(taskId), 1), "HC",
                gemPrice, TransactionPaymentDetails{"HC", static_cast<double>(gemPrice)});
}

ITransactionEventFactory::Event TransactionEventFactory::CreateCompleteTaskTransaction(
    const Gameplay::Tasks::TaskData& task) const {
    const std::string& id = task.GetId();
    // The cost is stored in the task itself, so this event does not depend on the lookups.
    return Make(SpendName("SC"), "Complete Task", id, Details(id, 1), "SC", task.CompleteCost,
                Paid("SC", task.CompleteCost));
}

// A sale is a gain of coins, so it uses the plain gain name, and the currency shows only in the
// code. An item "cup_2" that sells for 15 gives "currency_gain" with 15 SC. An item that cannot be
// found still gives an event, with an empty id and 0.
ITransactionEventFactory::Event TransactionEventFactory::CreateSellTransaction(
    const Board::ItemDataVariables& savedItem) const {
    const auto [id, price] = SoldItem(savedItem);
    return Make(std::string(CurrencyGainEventName), "Sell Item", id, Details(id, 1), "SC", price,
                Paid("SC", price));
}

// Mirrors the sale as "spend_sc". The amount has the same sign in both events, so the name alone
// tells the direction. The price is looked up again and not remembered from the sale, so the two
// match only while the shop's sell price stays the same.
ITransactionEventFactory::Event TransactionEventFactory::CreateSellRevertTransaction(
    const Board::ItemDataVariables& savedItem) const {
    const auto [id, price] = SoldItem(savedItem);
    return Make(SpendName("SC"), "Revert Sell Item", id, Details(id, 1), "SC", price, Paid("SC", price));
}

ITransactionEventFactory::Event TransactionEventFactory::CreateBubblePurchaseTransaction(
    std::string_view itemId, Board::BubbleReason reason) const {
    // These defaults stay when the settings lookup is absent, finds no item or holds a null one.
    // If only the price lookup is absent, the id is filled in and the price stays 0.
    std::string id;
    int32_t price = 0;
    if (lookups_.itemSettings) {
        lookups_.itemSettings->GetItemSettings(itemId).MatchSome(
            [&](const Items::IItemSettingsAggregate::ItemDataPtr& item) {
                if (item) {
                    id = item->GetId();
                    price = lookups_.items ? lookups_.items->GetBubblePrice(*item) : 0;
                }
            });
    }
    return Make(SpendName("HC"), BubbleUserAction(reason), id, Details(id, 1), "HC", price,
                Paid("HC", price));
}

// The event holds two money figures: its amount is the shop's cost for the unit, and its payment
// is the store's currency and price for the product. If no unit sells the product, the name is
// "spend_", the action is "Shop " with nothing after it and the cost is 0, but the product id and
// the real-currency mark remain.
ITransactionEventFactory::Event TransactionEventFactory::CreateIAPTransaction(
    const IAP::StoreProduct& product) const {
    const Shop::ShopAggregate& shop = lookups_.shop ? *lookups_.shop : NoShop();
    const IAP::IAPProductAggregate& products = lookups_.products ? *lookups_.products : NoProducts();
    const auto unit = shop.GetShopUnitForIAP(product.definition.id);
    const std::string currency = unit ? TextOrEmpty(unit->CurrencyCode) : std::string();
    const std::string category = unit ? shop.GetCategoryNameForUnit(*unit) : std::string();
    const float cost = unit ? shop.GetCost(*unit) : 0.0F;
    const auto details =
        unit ? Details(TextOrEmpty(unit->productId), unit->itemCount) : Details(std::string(), 0);
    return MakeWithCost(
        SpendName(currency), "Shop " + category, product.definition.id, details, currency, cost,
        TransactionPaymentDetails{products.GetISOCurrencyCode(product), products.GetPrice(product)}, true);
}

// Covers units bought with game currency and units bought through the store. The caller may supply
// the action and the details; whatever is missing is derived from the unit.
ITransactionEventFactory::Event TransactionEventFactory::CreateShopPurchaseTransaction(
    const Shop::ShopDataVariables& unit, const Text& userAction,
    const Tarnwick::Common::Option<TransactionProductDetails>& productDetails) const {
    const Shop::ShopAggregate& shop = lookups_.shop ? *lookups_.shop : NoShop();
    const IAP::IAPProductAggregate& products = lookups_.products ? *lookups_.products : NoProducts();
    const std::string storeId = TextOrEmpty(unit.productId);
    // A missing and an empty store id both count as virtual. This flag decides the product id and
    // the payment, and its opposite becomes the event's real-currency mark.
    const bool isVirtual = storeId.empty();
    const std::string currency = TextOrEmpty(unit.CurrencyCode);
    const float cost = shop.GetCost(unit);

    std::string productId;
    Payment payment;
    if (isVirtual) {
        productId = unit.shopDataName;
        // Gem prices grow with each purchase, so the product carries the purchase it is.
        const bool countsPurchases =
            shop.GetShopUnitSettings(unit.shopDataName)
                .Match([](const Shop::ShopData& data) { return data.GemPotency() > 0; },
                       [] { return false; });
        if (countsPurchases) {
            // With shopDataName "gem_box" and buyTimes 2 the id becomes "gem_box_3". The sum is
            // made in 64 bits, so a 32-bit count at its maximum does not overflow. Units without
            // settings, or with a GemPotency of 0 or less, keep the plain name.
            productId += "_" + std::to_string(static_cast<int64_t>(unit.buyTimes) + 1);
        }
    } else {
        productId = storeId;
        // Only store purchases get a payment. For a product the store does not know it is present
        // but empty, with a price of 0.
        payment = StorePayment(products, products.GetProductInfo(storeId));
    }
    // The category is looked up only when the caller gave no action.
    const std::string action =
        userAction.GetOrElseLazy([&] { return "Shop " + shop.GetCategoryNameForUnit(unit); });
    // Has to follow the steps above, so that the default details carry the same numbered id as the
    // event. Details from the caller replace these completely, count included.
    const TransactionProductDetails details =
        productDetails.GetOrElseLazy([&] { return Details(productId, unit.itemCount); });
    return MakeWithCost(SpendName(currency), action, productId, details, currency, cost, std::move(payment),
                        !isVirtual);
}

// The event itself has no product id; "name_change" appears only in the details. Code "HC" and
// amount 50 give the name "spend_hc" with 50 HC, the code keeping its case in the currency.
ITransactionEventFactory::Event TransactionEventFactory::CreateChangeNameTransaction(
    std::string_view currencyCode, int32_t amount) const {
    return Make(SpendName(currencyCode), "Name change", Text(), Details(std::string("name_change"), 1),
                std::string(currencyCode), amount);
}

// The product id is the material, while the details name the item it came from, with a count of 0.
// The amount therefore stands only in the event. A missing source becomes an empty text.
ITransactionEventFactory::Event TransactionEventFactory::CreateCreatorMaterialGainedTransaction(
    std::string_view materialId, int32_t amount, std::string_view reason, const Text& sourceItemId) const {
    const std::string source =
        sourceItemId.Match([](const std::string& id) { return id; }, [] { return std::string(); });
    return Make(EarnName("CM"), std::string(reason), std::string(materialId), Details(source, 0), "CM",
                amount);
}

// The counterpart of the gain: here the details name the item the material was used on, again with
// a count of 0.
ITransactionEventFactory::Event TransactionEventFactory::CreateCreatorMaterialSpentTransaction(
    std::string_view materialId, int32_t amount, std::string_view reason,
    std::string_view targetItemId) const {
    return Make(SpendName("CM"), std::string(reason), std::string(materialId),
                Details(std::string(targetItemId), 0), "CM", amount);
}

ITransactionEventFactory::Event TransactionEventFactory::CreateExperienceGainedFromCompletingTaskTransaction(
    std::string_view taskId, int32_t amount) const {
    return Make(EarnName("XP"), "Complete Task", std::string(taskId), Details(std::string(taskId), amount),
                "XP", amount);
}

ITransactionEventFactory::Event TransactionEventFactory::CreateExperienceGainedFromCollectingTransaction(
    std::string_view itemId, int32_t amount) const {
    // Product() leaves the details out altogether, whereas experience from a task repeats the task
    // id and the amount in them.
    return Make(EarnName("XP"), "Collect XP", std::string(itemId), Product(), "XP", amount);
}

// The details hold a fixed id with a count of 1, and the gems go into the amount only.
// CreateCreateTeamTransaction has the same shape, in coins.
ITransactionEventFactory::Event TransactionEventFactory::CreateChangeTeamNameTransaction(int32_t gems) const {
    return Make(SpendName("HC"), "Change team name", Text(), Details(std::string("teams_change_name"), 1),
                "HC", gems);
}

ITransactionEventFactory::Event TransactionEventFactory::CreateCreateTeamTransaction(int32_t coins) const {
    return Make(SpendName("SC"), "Create new team", Text(), Details(std::string("teams_create"), 1), "SC",
                coins);
}

TransactionEventSequence TransactionEventFactory::CreateGainResourceFromShopTransactions(
    const IAP::StoreProduct& product) const {
    // The pass reads the lookups it holds, not this factory, so the sequence may outlive it.
    std::shared_ptr<const Shop::ShopAggregate> shop = lookups_.shop;
    std::shared_ptr<const Bundle::IBundleControllerReadOnly> bundles = lookups_.bundles;
    std::shared_ptr<const DynamicBundles::IDynamicBundleController> dynamic = lookups_.dynamicBundles;
    // Nothing is looked up yet. The product is captured by copy, because the caller's reference
    // may be gone when the function runs. Each run calls ShopGains afresh and so reads the lookups
    // as they are at that moment.
    return TransactionEventSequence(
        [shop = std::move(shop), bundles = std::move(bundles), dynamic = std::move(dynamic), product] {
            static const Bundle::NoBundleOffers noBundles;
            static const NoDynamicBundles noDynamicBundles;
            return ShopGains(shop ? *shop : NoShop(), bundles ? *bundles : noBundles,
                             dynamic ? *dynamic : noDynamicBundles, product);
        });
}

ITransactionEventFactory::Event TransactionEventFactory::CreateGainResourceFromBoardTransaction(
    const Gameplay::Data::ItemData& item) const {
    // Both "Money" and "Gold" count as "SC". Any other type leaves the code empty, and the event
    // is still built with it.
    std::string code;
    if (item.Type() == "Gems") {
        code = "HC";
    } else if (item.Type() == "Money" || item.Type() == "Gold") {
        code = "SC";
    }
    // An Identifier "Gems_3" gives the id "gems_3". With an item count of 25 the event is "Collect
    // HC From Board" with 25 HC.
    const std::string id = AsciiLower(item.Identifier);
    return Make(std::string(CurrencyGainEventName), "Collect " + code + " From Board", id,
                Details(id, item.ItemCount()), code, item.ItemCount());
}

// Reports coins as "currency_gain", while CreateResourceGainedFromCompletingTaskTransaction
// reports the same currency as "earn_sc". The method chosen thus decides the event name.
ITransactionEventFactory::Event TransactionEventFactory::CreateMoneyGainedFromCompletingTaskTransaction(
    std::string_view taskId, int32_t amount) const {
    return Make(std::string(CurrencyGainEventName), "Gain money from task completion", std::string(taskId),
                Details(std::string(taskId), amount), "SC", amount);
}

// The cost is both the count in the details and the event's amount; no product is named in either
// place.
ITransactionEventFactory::Event TransactionEventFactory::CreateTeamsGiftingSkipCooldown(int32_t cost) const {
    return Make(SpendName("HC"), "teams gifting skip cooldown", Text(), Details(Text(), cost), "HC", cost);
}

ITransactionEventFactory::Event TransactionEventFactory::CreateTeamsGiftingGainCoinsFromHelping(
    int32_t coins) const {
    return Make(std::string(CurrencyGainEventName), "teams gifting give help", Text(), Details(Text(), coins),
                "SC", coins);
}

// One side of a conversion; CreateGainCoinsFromGemsConversion is the other. They share the action
// "CoinsOOC" but do not call each other, so reporting both sides takes both calls. Turning 10 gems
// into 200 coins gives "spend_hc" with 10 and "currency_gain" with 200.
ITransactionEventFactory::Event TransactionEventFactory::CreateSpendGemsFromGemsToCoinConversion(
    int32_t gemsSpent) const {
    return Make(SpendName("HC"), "CoinsOOC", Text(), Details(Text(), 1), "HC", gemsSpent);
}

ITransactionEventFactory::Event TransactionEventFactory::CreateGainCoinsFromGemsConversion(
    int32_t coinsGained) const {
    // The details count the coins gained, whereas the spending side has a count of 1.
    return Make(std::string(CurrencyGainEventName), "CoinsOOC", Text(), Details(Text(), coinsGained), "SC",
                coinsGained);
}

ITransactionEventFactory::Event TransactionEventFactory::CreateResourceGainedFromCompletingTaskTransaction(
    std::string_view taskId, std::string_view resourceId, int32_t amount) const {
    // The code is worked out once and used for both the name and the currency, so the two agree:
    // "gems" gives "earn_hc" and "HC".
    const std::string code = TaskResourceCurrency(resourceId);
    return Make(EarnName(code), "Complete Task", std::string(taskId), Details(std::string(taskId), amount),
                code, amount);
}

// Mixes two currencies on purpose of the event's shape: the amount counts the gems collected,
// while the payment holds the store's price for opening the vault. The event is marked as real
// currency even when the product is unknown and the payment is empty.
ITransactionEventFactory::Event TransactionEventFactory::CreateOpenVaultTransaction(
    int32_t gemsCollected, std::string_view storeProductId) const {
    const IAP::IAPProductAggregate& products = lookups_.products ? *lookups_.products : NoProducts();
    const std::string id(storeProductId);
    return Make(EarnName("HC"), "Open Vault", id, Details(id, gemsCollected), "HC", gemsCollected,
                StorePayment(products, products.GetProductInfo(id)), true);
}

ITransactionEventFactory::Event TransactionEventFactory::CreateGainGemsFromVIPDailyGems(
    int32_t amount) const {
    // Uses the "earn" form with the code in the name, not "currency_gain" as the coin gains do.
    return Make(EarnName("HC"), "VIP Daily Gems", Text(), Details(Text(), amount), "HC", amount);
}

ITransactionEventFactory::Event TransactionEventFactory::CreateGainEnergyFromVIPPassPurchase(
    int32_t amount) const {
    return Make(EarnName("EN"), "VIP Max Energy", Text(), Details(Text(), amount), "EN", amount);
}

}  // namespace Tarnwick::Quillmoor::Transaction
