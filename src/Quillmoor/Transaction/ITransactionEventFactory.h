#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "Common/Option/Option.h"

namespace Tarnwick::Quillmoor::Gameplay::Data {
class ItemData;
}
namespace Tarnwick::Quillmoor::Board {
enum class BubbleReason : int32_t;
}

namespace Tarnwick::Quillmoor::Transaction {

class ITransactionEvent;

// Builds the analytics event of each kind of balance change. Building changes nothing; missing lookups give
// empty texts or zero amounts.
class ITransactionEventFactory {
public:
    using Event = std::shared_ptr<const ITransactionEvent>;

    virtual ~ITransactionEventFactory() = default;

    [[nodiscard]] virtual Event CreatePurchaseBackpackSlotTransaction(int32_t price,
                                                                      int32_t slotNumber) const = 0;
    [[nodiscard]] virtual Event CreateSpeedUpPurchaseTransaction(std::string_view taskId,
                                                                 int32_t gemPrice) const = 0;
    [[nodiscard]] virtual Event CreateChangeNameTransaction(std::string_view currencyCode,
                                                            int32_t amount) const = 0;
    [[nodiscard]] virtual Event CreateCreatorMaterialGainedTransaction(
        std::string_view materialId, int32_t amount, std::string_view reason,
        const Tarnwick::Common::Option<std::string>& sourceItemId) const = 0;
    [[nodiscard]] virtual Event CreateCreatorMaterialSpentTransaction(
        std::string_view materialId, int32_t amount, std::string_view reason,
        std::string_view targetItemId) const = 0;
    [[nodiscard]] virtual Event CreateExperienceGainedFromCompletingTaskTransaction(std::string_view taskId,
                                                                                    int32_t amount) const = 0;
    [[nodiscard]] virtual Event CreateExperienceGainedFromCollectingTransaction(std::string_view itemId,
                                                                                int32_t amount) const = 0;
    [[nodiscard]] virtual Event CreateChangeTeamNameTransaction(int32_t gems) const = 0;
    [[nodiscard]] virtual Event CreateCreateTeamTransaction(int32_t coins) const = 0;
    [[nodiscard]] virtual Event CreateGainResourceFromBoardTransaction(
        const Gameplay::Data::ItemData& item) const = 0;
    [[nodiscard]] virtual Event CreateMoneyGainedFromCompletingTaskTransaction(std::string_view taskId,
                                                                               int32_t amount) const = 0;
    [[nodiscard]] virtual Event CreateTeamsGiftingSkipCooldown(int32_t cost) const = 0;
    [[nodiscard]] virtual Event CreateTeamsGiftingGainCoinsFromHelping(int32_t coins) const = 0;
    [[nodiscard]] virtual Event CreateSpendGemsFromGemsToCoinConversion(int32_t gemsSpent) const = 0;
    [[nodiscard]] virtual Event CreateGainCoinsFromGemsConversion(int32_t coinsGained) const = 0;
    [[nodiscard]] virtual Event CreateResourceGainedFromCompletingTaskTransaction(std::string_view taskId,
                                                                                  std::string_view resourceId,
                                                                                  int32_t amount) const = 0;
    [[nodiscard]] virtual Event CreateGainGemsFromVIPDailyGems(int32_t amount) const = 0;
    [[nodiscard]] virtual Event CreateGainEnergyFromVIPPassPurchase(int32_t amount) const = 0;

protected:
    ITransactionEventFactory() = default;
    ITransactionEventFactory(const ITransactionEventFactory&) = default;
    ITransactionEventFactory& operator=(const ITransactionEventFactory&) = default;
};

}  // namespace Tarnwick::Quillmoor::Transaction
