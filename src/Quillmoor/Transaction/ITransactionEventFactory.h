/*
 * Declares one creation method per kind of balance change, each turning domain objects or plain
 * ids and amounts into a shared, read-only event. Callers pick the method that matches the change,
 * and the result has the type that ITransactionController::ConfirmTransaction takes. A shop
 * purchase that grants resources is the exception: it yields a sequence, since one product can
 * hold several rewards. The methods are const and return their result, so a caller must not
 * discard it.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "Common/Option/Option.h"
#include "Quillmoor/IAP/StoreProduct.h"
#include "Quillmoor/Transaction/TransactionEventSequence.h"
#include "Quillmoor/Transaction/TransactionProductDetails.h"

namespace Tarnwick::Quillmoor::Gameplay::Data {
class ItemData;
}
namespace Tarnwick::Quillmoor::Gameplay::Tasks {
class IReadOnlyTimeTaskModel;
class TaskData;
}  // namespace Tarnwick::Quillmoor::Gameplay::Tasks
namespace Tarnwick::Quillmoor::Board {
// Declared with its underlying type so it can be passed by value without its header; the type here
// must match the full definition.
enum class BubbleReason : int32_t;
class ItemDataVariables;
}  // namespace Tarnwick::Quillmoor::Board
namespace Tarnwick::Quillmoor::Shop {
class ShopDataVariables;
}

namespace Tarnwick::Quillmoor::Transaction {

class ITransactionEvent;

// Builds the analytics event of each kind of balance change. Building changes nothing; missing lookups give
// empty texts or zero amounts.
class ITransactionEventFactory {
public:
    using Event = std::shared_ptr<const ITransactionEvent>;

    // Lets an implementation be destroyed through a pointer to this interface.
    virtual ~ITransactionEventFactory() = default;

    // Price and slot number are both int32_t, so swapped arguments would compile unnoticed.
    [[nodiscard]] virtual Event CreatePurchaseBackpackSlotTransaction(int32_t price,
                                                                      int32_t slotNumber) const = 0;
    // Skipping an item's wait, at the board's price; no payment is reported.
    [[nodiscard]] virtual Event CreateSpeedUpPurchaseTransaction(
        const Gameplay::Data::ItemData& item) const = 0;
    // Skipping a shipment's wait, at the task aggregate's price.
    [[nodiscard]] virtual Event CreateSpeedUpPurchaseTransaction(
        const Gameplay::Tasks::IReadOnlyTimeTaskModel& task) const = 0;
    // Unlike the two overloads above, this one takes the price from the caller instead of looking
    // it up. The string_view does not own its text, so the text must outlive the call.
    [[nodiscard]] virtual Event CreateSpeedUpPurchaseTransaction(std::string_view taskId,
                                                                 int32_t gemPrice) const = 0;
    [[nodiscard]] virtual Event CreateCompleteTaskTransaction(
        const Gameplay::Tasks::TaskData& task) const = 0;
    [[nodiscard]] virtual Event CreateSellTransaction(const Board::ItemDataVariables& savedItem) const = 0;
    // Takes the same saved item as the sale, so a sale and its undoing can be described from one
    // record.
    [[nodiscard]] virtual Event CreateSellRevertTransaction(
        const Board::ItemDataVariables& savedItem) const = 0;
    [[nodiscard]] virtual Event CreateBubblePurchaseTransaction(std::string_view itemId,
                                                                Board::BubbleReason reason) const = 0;
    [[nodiscard]] virtual Event CreateIAPTransaction(const IAP::StoreProduct& product) const = 0;
    // The overrides replace the user action and the product details when given.
    [[nodiscard]] virtual Event CreateShopPurchaseTransaction(
        const Shop::ShopDataVariables& unit, const Tarnwick::Common::Option<std::string>& userAction = {},
        const Tarnwick::Common::Option<TransactionProductDetails>& productDetails = {}) const = 0;
    // The currency is chosen by the caller here, while the team name change below takes an amount
    // of gems.
    [[nodiscard]] virtual Event CreateChangeNameTransaction(std::string_view currencyCode,
                                                            int32_t amount) const = 0;
    // The source item is an Option because a gain need not come from an item; the spending method
    // below requires a target item.
    [[nodiscard]] virtual Event CreateCreatorMaterialGainedTransaction(
        std::string_view materialId, int32_t amount, std::string_view reason,
        const Tarnwick::Common::Option<std::string>& sourceItemId) const = 0;
    // Three string_view parameters follow one another around the amount, so check their order:
    // material, reason, target.
    [[nodiscard]] virtual Event CreateCreatorMaterialSpentTransaction(
        std::string_view materialId, int32_t amount, std::string_view reason,
        std::string_view targetItemId) const = 0;
    // Experience has two origins with the same parameter types: this method expects a task id, the
    // next one an item id.
    [[nodiscard]] virtual Event CreateExperienceGainedFromCompletingTaskTransaction(std::string_view taskId,
                                                                                    int32_t amount) const = 0;
    [[nodiscard]] virtual Event CreateExperienceGainedFromCollectingTransaction(std::string_view itemId,
                                                                                int32_t amount) const = 0;
    [[nodiscard]] virtual Event CreateChangeTeamNameTransaction(int32_t gems) const = 0;
    [[nodiscard]] virtual Event CreateCreateTeamTransaction(int32_t coins) const = 0;
    // One gain per coin or gem reward of the product's unit, built afresh on each pass.
    [[nodiscard]] virtual TransactionEventSequence CreateGainResourceFromShopTransactions(
        const IAP::StoreProduct& product) const = 0;
    [[nodiscard]] virtual Event CreateGainResourceFromBoardTransaction(
        const Gameplay::Data::ItemData& item) const = 0;
    [[nodiscard]] virtual Event CreateMoneyGainedFromCompletingTaskTransaction(std::string_view taskId,
                                                                               int32_t amount) const = 0;
    [[nodiscard]] virtual Event CreateTeamsGiftingSkipCooldown(int32_t cost) const = 0;
    [[nodiscard]] virtual Event CreateTeamsGiftingGainCoinsFromHelping(int32_t coins) const = 0;
    // A conversion is described by two events, this one and the next. Turning 10 gems into 200
    // coins takes a call with 10 here and one with 200 there.
    [[nodiscard]] virtual Event CreateSpendGemsFromGemsToCoinConversion(int32_t gemsSpent) const = 0;
    [[nodiscard]] virtual Event CreateGainCoinsFromGemsConversion(int32_t coinsGained) const = 0;
    // Names the resource explicitly, unlike the money variant above, which takes only the task and
    // the amount.
    [[nodiscard]] virtual Event CreateResourceGainedFromCompletingTaskTransaction(std::string_view taskId,
                                                                                  std::string_view resourceId,
                                                                                  int32_t amount) const = 0;
    [[nodiscard]] virtual Event CreateOpenVaultTransaction(int32_t gemsCollected,
                                                           std::string_view storeProductId) const = 0;
    [[nodiscard]] virtual Event CreateGainGemsFromVIPDailyGems(int32_t amount) const = 0;
    [[nodiscard]] virtual Event CreateGainEnergyFromVIPPassPurchase(int32_t amount) const = 0;

protected:
    // Protected, so only derived classes can copy or assign through this base, which prevents
    // slicing by callers.
    ITransactionEventFactory() = default;
    ITransactionEventFactory(const ITransactionEventFactory&) = default;
    ITransactionEventFactory& operator=(const ITransactionEventFactory&) = default;
};

}  // namespace Tarnwick::Quillmoor::Transaction
