/*
 * Grants completed store purchases and lets a caller wait for the outcome. HandleIAPPurchase files
 * a grant task under the product's transaction ID, and WaitForGrant takes it out and reports
 * whether it went through. The grant itself records the purchase, applies the unit's rewards and
 * then records the gains. Grants share one cancellation source, which ends with this object.
 */
#include "Quillmoor/IAP/IAPSucceedController.h"

#include <stdexcept>

#include "Common/Logging/TWDebug.h"
#include "Platform/Async/OperationCanceledException.h"
#include "Quillmoor/IAP/IAPProductContentResolver.h"
#include "Quillmoor/PlayerResources/Rewards/IApplyPlayerRewardCommand.h"
#include "Quillmoor/Transaction/ITransactionController.h"
#include "Quillmoor/Transaction/ITransactionEventFactory.h"

namespace Tarnwick::Quillmoor::IAP {

IAPSucceedController::IAPSucceedController(
    std::shared_ptr<Transaction::ITransactionEventFactory> transactions,
    std::shared_ptr<Transaction::ITransactionController> transactionController,
    std::shared_ptr<IAPProductContentResolver> contentResolver,
    std::shared_ptr<PlayerResources::Rewards::IApplyPlayerRewardCommand> applyRewards)
    : transactions_(std::move(transactions)),
      transactionController_(std::move(transactionController)),
      contentResolver_(std::move(contentResolver)),
      applyRewards_(std::move(applyRewards)) {
    if (!transactions_ || !transactionController_ || !contentResolver_ || !applyRewards_) {
        throw std::invalid_argument(
            "IAPSucceedController needs the transactions, the contents and the rewards");
    }
}

IAPSucceedController::~IAPSucceedController() {
    lifetime_.Cancel();
}

void IAPSucceedController::HandleIAPPurchase(const StoreProduct& product) {
    grants_[product.transactionID] = HandleIAPPurchase(product, lifetime_.Token());
}

// Each filed grant can be collected once: after a first call took transaction "A", a second call
// for "A" gives false even if the grant succeeded. An ID that was never filed gives false too.
Platform::Async::Task<bool> IAPSucceedController::WaitForGrant(const std::string& transactionId) {
    const auto found = grants_.find(transactionId);
    if (found == grants_.end()) {
        co_return false;
    }
    // The task is copied out before the erase destroys its entry, and no iterator is held across
    // the await, during which other grants may be filed.
    const Platform::Async::Task<> grant = found->second;
    grants_.erase(found);
    try {
        co_await grant;
    } catch (const Platform::Async::OperationCanceledException&) {
        // Cancellation is passed on so that the caller can tell it from a failed grant, which
        // gives false.
        throw;
    } catch (const std::exception& e) {
        TWDebug::LogError("The purchase " + transactionId + " could not be granted: " + e.what());
        co_return false;
    }
    co_return true;
}

// Takes the product by value because the coroutine can outlive the caller's reference.
Platform::Async::Task<> IAPSucceedController::HandleIAPPurchase(StoreProduct product,
                                                                Platform::Async::CancellationToken ct) {
    // Checked before anything is recorded, so a product that no unit sells leaves no transaction
    // behind; the exception surfaces in WaitForGrant.
    if (!contentResolver_->GetShopUnit(product)) {
        throw std::runtime_error("No shop unit sells the product " + product.definition.id);
    }
    transactionController_->ConfirmTransaction(transactions_->CreateIAPTransaction(product));
    auto rewarding = HandlePlayerRewarding(product, ct);
    co_await rewarding;
    // Reached only once the rewards are applied; if that fails or is cancelled, no gain is
    // recorded.
    for (const auto& gain : transactions_->CreateGainResourceFromShopTransactions(product)) {
        transactionController_->ConfirmTransaction(gain);
    }
}

Platform::Async::Task<> IAPSucceedController::HandlePlayerRewarding(StoreProduct product,
                                                                    Platform::Async::CancellationToken ct) {
    // A product without rewards still runs the command, with an empty set.
    auto application =
        applyRewards_->Execute(contentResolver_->GetRewards(product).GetOrElse({}), RewardReason, ct);
    co_await application;
}

}  // namespace Tarnwick::Quillmoor::IAP
