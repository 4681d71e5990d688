/*
 * Declares the grant of a completed store purchase, split into a synchronous start and an
 * awaitable end. Callers reach it through IIAPSucceedController: HandleIAPPurchase starts the work
 * for a product, and WaitForGrant later reports how the grant for a transaction id ended. The
 * tasks in grants_ link the two calls, so the start has to come before the wait. The overloads
 * with a cancellation token expose the same work as tasks that can be awaited directly.
 */
#pragma once

#include <map>
#include <memory>
#include <string>

#include "Platform/Async/CancellationTokenSource.h"
#include "Platform/Di/Inject.h"
#include "Platform/Di/Interfaces.h"
#include "Quillmoor/IAP/IIAPSucceedController.h"

namespace Tarnwick::Quillmoor::PlayerResources::Rewards {
class IApplyPlayerRewardCommand;
}
namespace Tarnwick::Quillmoor::Transaction {
class ITransactionController;
class ITransactionEventFactory;
}  // namespace Tarnwick::Quillmoor::Transaction

namespace Tarnwick::Quillmoor::IAP {

class IAPProductContentResolver;

// The one place where real-money units are granted: the purchase transaction, the rewards with reason
// "purchase", then one gain record per resource.
class IAPSucceedController final : public IIAPSucceedController {
public:
    using Inject =
        Platform::Di::Inject<Transaction::ITransactionEventFactory, Transaction::ITransactionController,
                             IAPProductContentResolver, PlayerResources::Rewards::IApplyPlayerRewardCommand>;
    using Interfaces = Platform::Di::Interfaces<IIAPSucceedController>;

    static constexpr const char* RewardReason = "purchase";

    // The parameters follow the order of the Inject list above; change both together.
    IAPSucceedController(std::shared_ptr<Transaction::ITransactionEventFactory> transactions,
                         std::shared_ptr<Transaction::ITransactionController> transactionController,
                         std::shared_ptr<IAPProductContentResolver> contentResolver,
                         std::shared_ptr<PlayerResources::Rewards::IApplyPlayerRewardCommand> applyRewards);
    ~IAPSucceedController() override;
    // A copy would have its own grants_ and miss the grants started later on the original, so
    // waiting on it could give a wrong answer.
    IAPSucceedController(const IAPSucceedController&) = delete;
    IAPSucceedController& operator=(const IAPSucceedController&) = delete;

    void HandleIAPPurchase(const StoreProduct& product) override;
    Platform::Async::Task<bool> WaitForGrant(const std::string& transactionId) override;

    // The handling itself. A product no unit sells fails before anything is recorded or granted.
    Platform::Async::Task<> HandleIAPPurchase(StoreProduct product, Platform::Async::CancellationToken ct);
    // The product is taken by value, so the task does not depend on the caller's object once the
    // call has returned.
    Platform::Async::Task<> HandlePlayerRewarding(StoreProduct product,
                                                  Platform::Async::CancellationToken ct);

private:
    std::shared_ptr<Transaction::ITransactionEventFactory> transactions_;
    std::shared_ptr<Transaction::ITransactionController> transactionController_;
    std::shared_ptr<IAPProductContentResolver> contentResolver_;
    std::shared_ptr<PlayerResources::Rewards::IApplyPlayerRewardCommand> applyRewards_;
    Platform::Async::CancellationTokenSource lifetime_;
    // Keyed by transaction id, the same string WaitForGrant takes.
    std::map<std::string, Platform::Async::Task<>> grants_;
};

}  // namespace Tarnwick::Quillmoor::IAP
