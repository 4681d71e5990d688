#include "Quillmoor/Transaction/TransactionEventFactory.h"

#include <memory>

#include "Common/Logging/TWDebug.h"
#include "Quillmoor/Board/BubbleReason.h"
#include "Quillmoor/Gameplay/Data/ItemData.h"
#include "Quillmoor/Transaction/TransactionEvent.h"

namespace Tarnwick::Quillmoor::Transaction {

namespace {

using Text = Tarnwick::Common::Option<std::string>;
using Product = Tarnwick::Common::Option<TransactionProductDetails>;
using Payment = Tarnwick::Common::Option<TransactionPaymentDetails>;

// Codes and ids are ASCII; no locale takes part.
std::string AsciiLower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return lower;
}

ITransactionEventFactory::Event Make(std::string eventName, std::string userAction, Text productId,
                                     Product details, std::string currency, int32_t amount,
                                     Payment payment = {}, bool real = false) {
    return std::make_shared<TransactionEvent>(std::move(eventName), std::move(userAction),
                                              std::move(productId), std::move(details), std::move(currency),
                                              static_cast<float>(amount), std::move(payment), real);
}

TransactionProductDetails Details(Text productId, int32_t amount) {
    return TransactionProductDetails{std::move(productId), amount};
}

}  // namespace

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
    if (resourceId.find("RES_") != std::string_view::npos || resourceId.starts_with("CUR_")) {
        return "CM";
    }
    TWDebug::LogError("Failed to get resource type with id: '" + std::string(resourceId) + "'");
    return "";
}

std::string TransactionEventFactory::BubbleUserAction(Board::BubbleReason reason) {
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
    const std::string id = "backpack_" + std::to_string(slotNumber);
    return Make(SpendName("SC"), "Backpack", id, Details(id, 1), "SC", price,
                TransactionPaymentDetails{"SC", static_cast<double>(price)});
}

ITransactionEventFactory::Event TransactionEventFactory::CreateSpeedUpPurchaseTransaction(
    std::string_view taskId, int32_t gemPrice) const {
    return Make(SpendName("HC"), "Speed Up", std::string(taskId), Details(std::string(taskId), 1), "HC",
                gemPrice, TransactionPaymentDetails{"HC", static_cast<double>(gemPrice)});
}

ITransactionEventFactory::Event TransactionEventFactory::CreateChangeNameTransaction(
    std::string_view currencyCode, int32_t amount) const {
    return Make(SpendName(currencyCode), "Name change", Text(), Details(std::string("name_change"), 1),
                std::string(currencyCode), amount);
}

ITransactionEventFactory::Event TransactionEventFactory::CreateCreatorMaterialGainedTransaction(
    std::string_view materialId, int32_t amount, std::string_view reason, const Text& sourceItemId) const {
    const std::string source =
        sourceItemId.Match([](const std::string& id) { return id; }, [] { return std::string(); });
    return Make(EarnName("CM"), std::string(reason), std::string(materialId), Details(source, 0), "CM",
                amount);
}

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
    return Make(EarnName("XP"), "Collect XP", std::string(itemId), Product(), "XP", amount);
}

ITransactionEventFactory::Event TransactionEventFactory::CreateChangeTeamNameTransaction(int32_t gems) const {
    return Make(SpendName("HC"), "Change team name", Text(), Details(std::string("teams_change_name"), 1),
                "HC", gems);
}

ITransactionEventFactory::Event TransactionEventFactory::CreateCreateTeamTransaction(int32_t coins) const {
    return Make(SpendName("SC"), "Create new team", Text(), Details(std::string("teams_create"), 1), "SC",
                coins);
}

ITransactionEventFactory::Event TransactionEventFactory::CreateGainResourceFromBoardTransaction(
    const Gameplay::Data::ItemData& item) const {
    std::string code;
    if (item.Type() == "Gems") {
        code = "HC";
    } else if (item.Type() == "Money" || item.Type() == "Gold") {
        code = "SC";
    }
    const std::string id = AsciiLower(item.Identifier);
    return Make(std::string(CurrencyGainEventName), "Collect " + code + " From Board", id,
                Details(id, item.ItemCount()), code, item.ItemCount());
}

ITransactionEventFactory::Event TransactionEventFactory::CreateMoneyGainedFromCompletingTaskTransaction(
    std::string_view taskId, int32_t amount) const {
    return Make(std::string(CurrencyGainEventName), "Gain money from task completion", std::string(taskId),
                Details(std::string(taskId), amount), "SC", amount);
}

ITransactionEventFactory::Event TransactionEventFactory::CreateTeamsGiftingSkipCooldown(int32_t cost) const {
    return Make(SpendName("HC"), "teams gifting skip cooldown", Text(), Details(Text(), cost), "HC", cost);
}

ITransactionEventFactory::Event TransactionEventFactory::CreateTeamsGiftingGainCoinsFromHelping(
    int32_t coins) const {
    return Make(std::string(CurrencyGainEventName), "teams gifting give help", Text(), Details(Text(), coins),
                "SC", coins);
}

ITransactionEventFactory::Event TransactionEventFactory::CreateSpendGemsFromGemsToCoinConversion(
    int32_t gemsSpent) const {
    return Make(SpendName("HC"), "CoinsOOC", Text(), Details(Text(), 1), "HC", gemsSpent);
}

ITransactionEventFactory::Event TransactionEventFactory::CreateGainCoinsFromGemsConversion(
    int32_t coinsGained) const {
    return Make(std::string(CurrencyGainEventName), "CoinsOOC", Text(), Details(Text(), coinsGained), "SC",
                coinsGained);
}

ITransactionEventFactory::Event TransactionEventFactory::CreateResourceGainedFromCompletingTaskTransaction(
    std::string_view taskId, std::string_view resourceId, int32_t amount) const {
    const std::string code = TaskResourceCurrency(resourceId);
    return Make(EarnName(code), "Complete Task", std::string(taskId), Details(std::string(taskId), amount),
                code, amount);
}

ITransactionEventFactory::Event TransactionEventFactory::CreateGainGemsFromVIPDailyGems(
    int32_t amount) const {
    return Make(EarnName("HC"), "VIP Daily Gems", Text(), Details(Text(), amount), "HC", amount);
}

ITransactionEventFactory::Event TransactionEventFactory::CreateGainEnergyFromVIPPassPurchase(
    int32_t amount) const {
    return Make(EarnName("EN"), "VIP Max Energy", Text(), Details(Text(), amount), "EN", amount);
}

}  // namespace Tarnwick::Quillmoor::Transaction
