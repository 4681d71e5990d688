#pragma once

#include <string>
#include <string_view>

#include "Platform/Di/Interfaces.h"
#include "Quillmoor/Transaction/ITransactionEventFactory.h"

namespace Tarnwick::Quillmoor::Transaction {

class TransactionEventFactory final : public ITransactionEventFactory {
public:
    using Interfaces = Platform::Di::Interfaces<ITransactionEventFactory>;

    static constexpr std::string_view SpendCurrencyEventName = "spend";
    static constexpr std::string_view EarnCurrencyEventName = "earn";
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
    [[nodiscard]] Event CreateSpeedUpPurchaseTransaction(std::string_view taskId,
                                                         int32_t gemPrice) const override;
    [[nodiscard]] Event CreateChangeNameTransaction(std::string_view currencyCode,
                                                    int32_t amount) const override;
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
    [[nodiscard]] Event CreateGainGemsFromVIPDailyGems(int32_t amount) const override;
    [[nodiscard]] Event CreateGainEnergyFromVIPPassPurchase(int32_t amount) const override;
};

}  // namespace Tarnwick::Quillmoor::Transaction
