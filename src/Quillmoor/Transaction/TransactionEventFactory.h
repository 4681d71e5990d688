/*
 * Declares the factory that gives each kind of game action its own method for building a
 * transaction event. The methods are const and read only their arguments and the lookups handed
 * over at construction, so one factory can serve many callers. Static helpers fix the spelling of
 * event names, currency codes and bubble actions. Most methods return one finished event, while
 * shop gains come as a sequence that is worked out from the lookups later. Building an event does
 * not send it anywhere; the caller passes it on.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "Platform/Di/Interfaces.h"
#include "Quillmoor/Transaction/ITransactionEventFactory.h"

namespace Tarnwick::Quillmoor::Items {
// These forward declarations are enough for the header, since a shared_ptr may be held and
// destroyed while its type is incomplete. Code that calls a lookup must include the full
// definition.
class IItemAggregate;
class IItemSettingsAggregate;
}  // namespace Tarnwick::Quillmoor::Items
namespace Tarnwick::Quillmoor::Shop {
class ShopAggregate;
}
namespace Tarnwick::Quillmoor::IAP {
class IAPProductAggregate;
}
namespace Tarnwick::Quillmoor::Gameplay::Tasks {
class TaskAggregate;
}
namespace Tarnwick::Quillmoor::Bundle {
class IBundleControllerReadOnly;
}
namespace Tarnwick::Quillmoor::DynamicBundles {
class IDynamicBundleController;
}

namespace Tarnwick::Quillmoor::Transaction {

class TransactionEventFactory final : public ITransactionEventFactory {
public:
    using Interfaces = Platform::Di::Interfaces<ITransactionEventFactory>;

    // The read-only lookups of prices, units and products. Any of them may be absent: its lookups then
    // give empty texts and zero amounts.
    struct Lookups {
        // Turns a saved item or an item id into its definition, from which sales and bubble
        // purchases take their id.
        std::shared_ptr<const Items::IItemSettingsAggregate> itemSettings;
        // Source of speed-up prices for items and of bubble prices.
        std::shared_ptr<const Items::IItemAggregate> items;
        // Source of units, categories, unit costs and sell prices.
        std::shared_ptr<const Shop::ShopAggregate> shop;
        // Gives the store's currency and price, which end up in the payment of real-money events.
        std::shared_ptr<const IAP::IAPProductAggregate> products;
        // Needed only for the speed-up price of a time task.
        std::shared_ptr<const Gameplay::Tasks::TaskAggregate> tasks;
        // This and dynamicBundles are read only for shop gains, where the rewards of a unit are
        // worked out from its settings together with the bundles.
        std::shared_ptr<const Bundle::IBundleControllerReadOnly> bundles;
        std::shared_ptr<const DynamicBundles::IDynamicBundleController> dynamicBundles;
    };

    // Leaves every lookup null. Such a factory still builds events whose values come from the
    // arguments in full.
    TransactionEventFactory() = default;
    explicit TransactionEventFactory(Lookups lookups);

    // Used as a prefix: SpendName and EarnName add an underscore and the currency code, so "HC"
    // gives "spend_hc" or "earn_hc".
    static constexpr std::string_view SpendCurrencyEventName = "spend";
    static constexpr std::string_view EarnCurrencyEventName = "earn";
    // Used whole, with no code added, so a reader of the event has to take the currency from
    // CurrencyType.
    static constexpr std::string_view CurrencyGainEventName = "currency_gain";

    // "spend_" or "earn_" and the code, in lower case.
    [[nodiscard]] static std::string SpendName(std::string_view code);
    [[nodiscard]] static std::string EarnName(std::string_view code);
    // The code of a task's resource reward, in either vocabulary; empty (logged) when unknown.
    [[nodiscard]] static std::string TaskResourceCurrency(std::string_view resourceId);
    // "Bubble", "Bubble_Creator" or "Bubble_Undefined".
    [[nodiscard]] static std::string BubbleUserAction(Board::BubbleReason reason);

    [[nodiscard]] Event CreatePurchaseBackpackSlotTransaction(int32_t price,
                                                              int32_t slotNumber) const override;
    [[nodiscard]] Event CreateSpeedUpPurchaseTransaction(const Gameplay::Data::ItemData& item) const override;
    [[nodiscard]] Event CreateSpeedUpPurchaseTransaction(
        const Gameplay::Tasks::IReadOnlyTimeTaskModel& task) const override;
    [[nodiscard]] Event CreateSpeedUpPurchaseTransaction(std::string_view taskId,
                                                         int32_t gemPrice) const override;
    [[nodiscard]] Event CreateCompleteTaskTransaction(const Gameplay::Tasks::TaskData& task) const override;
    [[nodiscard]] Event CreateSellTransaction(const Board::ItemDataVariables& savedItem) const override;
    // Looks the price up again, so call it while the shop still gives the price of the sale.
    [[nodiscard]] Event CreateSellRevertTransaction(const Board::ItemDataVariables& savedItem) const override;
    [[nodiscard]] Event CreateBubblePurchaseTransaction(std::string_view itemId,
                                                        Board::BubbleReason reason) const override;
    [[nodiscard]] Event CreateIAPTransaction(const IAP::StoreProduct& product) const override;
    // Default arguments follow the type the call is made through, not the object. A call through
    // the interface uses the defaults declared there, so the two sets have to agree.
    [[nodiscard]] Event CreateShopPurchaseTransaction(
        const Shop::ShopDataVariables& unit, const Tarnwick::Common::Option<std::string>& userAction = {},
        const Tarnwick::Common::Option<TransactionProductDetails>& productDetails = {}) const override;
    [[nodiscard]] Event CreateChangeNameTransaction(std::string_view currencyCode,
                                                    int32_t amount) const override;
    // An empty sourceItemId is accepted and recorded as an empty text.
    [[nodiscard]] Event CreateCreatorMaterialGainedTransaction(
        std::string_view materialId, int32_t amount, std::string_view reason,
        const Tarnwick::Common::Option<std::string>& sourceItemId) const override;
    [[nodiscard]] Event CreateCreatorMaterialSpentTransaction(std::string_view materialId, int32_t amount,
                                                              std::string_view reason,
                                                              std::string_view targetItemId) const override;
    [[nodiscard]] Event CreateExperienceGainedFromCompletingTaskTransaction(std::string_view taskId,
                                                                            int32_t amount) const override;
    [[nodiscard]] Event CreateExperienceGainedFromCollectingTransaction(std::string_view itemId,
                                                                        int32_t amount) const override;
    [[nodiscard]] Event CreateChangeTeamNameTransaction(int32_t gems) const override;
    [[nodiscard]] Event CreateCreateTeamTransaction(int32_t coins) const override;
    // The result shares ownership of the shop and bundle lookups and holds its own copy of the
    // product, so neither the factory nor the argument has to outlive it.
    [[nodiscard]] TransactionEventSequence CreateGainResourceFromShopTransactions(
        const IAP::StoreProduct& product) const override;
    [[nodiscard]] Event CreateGainResourceFromBoardTransaction(
        const Gameplay::Data::ItemData& item) const override;
    [[nodiscard]] Event CreateMoneyGainedFromCompletingTaskTransaction(std::string_view taskId,
                                                                       int32_t amount) const override;
    [[nodiscard]] Event CreateTeamsGiftingSkipCooldown(int32_t cost) const override;
    [[nodiscard]] Event CreateTeamsGiftingGainCoinsFromHelping(int32_t coins) const override;
    [[nodiscard]] Event CreateSpendGemsFromGemsToCoinConversion(int32_t gemsSpent) const override;
    [[nodiscard]] Event CreateGainCoinsFromGemsConversion(int32_t coinsGained) const override;
    [[nodiscard]] Event CreateResourceGainedFromCompletingTaskTransaction(std::string_view taskId,
                                                                          std::string_view resourceId,
                                                                          int32_t amount) const override;
    // The first argument is the amount of the event; the id serves to find the store's price for
    // the payment.
    [[nodiscard]] Event CreateOpenVaultTransaction(int32_t gemsCollected,
                                                   std::string_view storeProductId) const override;
    [[nodiscard]] Event CreateGainGemsFromVIPDailyGems(int32_t amount) const override;
    [[nodiscard]] Event CreateGainEnergyFromVIPPassPurchase(int32_t amount) const override;

private:
    // The definition's id and sell price of a saved item; empty and 0 when the catalogue has no such item.
    [[nodiscard]] std::pair<std::string, int32_t> SoldItem(const Board::ItemDataVariables& savedItem) const;

    // Set at construction and not changed by any method here. The pointers are shared, so the
    // objects behind them may still change between two calls.
    Lookups lookups_;
};

}  // namespace Tarnwick::Quillmoor::Transaction
