/*
 * Links the VIP pass to the player's energy through two private handlers. Initialize subscribes
 * them to the VIP controller, and Dispose ends that and clears the state. One handler follows the
 * active flag and owns the registration; the other reacts to purchases and changes no member of
 * this class.
 */
#pragma once

#include <memory>

#include "Common/Option/Option.h"
#include "Platform/Core/CompositeDisposable.h"
#include "Platform/Core/IDisposable.h"
#include "Platform/Di/IInitializable.h"
#include "Platform/Di/Inject.h"
#include "Platform/Di/Interfaces.h"

namespace Tarnwick::Quillmoor::PlayerResources {
class IEnergyController;
class IResourceController;
}  // namespace Tarnwick::Quillmoor::PlayerResources
namespace Tarnwick::Quillmoor::Transaction {
class ITransactionEventFactory;
}

namespace Tarnwick::Quillmoor::VIP {

class IVIPController;
class VIPPassPurchasedArgs;

// Raises the energy maximum while the pass runs, by the settings of the run; a new run also fills the
// energy up to the raised maximum.
class VIPMaxEnergyIncreaseController final
    : public Platform::Di::IInitializable,
      public Platform::IDisposable,
      public std::enable_shared_from_this<VIPMaxEnergyIncreaseController> {
public:
    using Interfaces = Platform::Di::Interfaces<Platform::Di::IInitializable, Platform::IDisposable>;
    using Inject =
        Platform::Di::Inject<IVIPController, PlayerResources::IEnergyController,
                             PlayerResources::IResourceController, Transaction::ITransactionEventFactory>;

    // The object must be owned by a shared_ptr before Initialize runs; otherwise the weak
    // reference taken there is empty and the callbacks do nothing.
    VIPMaxEnergyIncreaseController(
        std::shared_ptr<IVIPController> vipController,
        std::shared_ptr<PlayerResources::IEnergyController> energyController,
        std::shared_ptr<PlayerResources::IResourceController> resourceController,
        std::shared_ptr<Transaction::ITransactionEventFactory> transactionEventFactory);
    ~VIPMaxEnergyIncreaseController() override;
    // A copy would share the registration group, and disposing either object would release the
    // increment for both.
    VIPMaxEnergyIncreaseController(const VIPMaxEnergyIncreaseController&) = delete;
    VIPMaxEnergyIncreaseController& operator=(const VIPMaxEnergyIncreaseController&) = delete;

    void Initialize() override;
    void Dispose() override;

    // The increment registered for the running pass, 0 without one.
    [[nodiscard]] int32_t RegisteredIncrement() const { return registeredIncrement_; }

private:
    void HandleVIPPassActiveChanged(bool isActive);
    // A purchase that only extends a running pass leaves the energy as it is.
    void HandleVIPPassBought(const VIPPassPurchasedArgs& args);

    std::shared_ptr<IVIPController> vipController;
    std::shared_ptr<PlayerResources::IEnergyController> energyController;
    std::shared_ptr<PlayerResources::IResourceController> resourceController;
    std::shared_ptr<Transaction::ITransactionEventFactory> transactionEventFactory;
    // Holds the two subscriptions and the group of each registration made since Initialize.
    Platform::CompositeDisposable disposables;
    // Holds a value exactly while an increment is registered, which is how a repeated active
    // signal is detected.
    Tarnwick::Common::Option<std::shared_ptr<Platform::CompositeDisposable>> vipPassActiveDisposables;
    // A record for RegisteredIncrement only; no decision here depends on it. It must be set and
    // reset together with the option above.
    int32_t registeredIncrement_ = 0;
};

}  // namespace Tarnwick::Quillmoor::VIP
