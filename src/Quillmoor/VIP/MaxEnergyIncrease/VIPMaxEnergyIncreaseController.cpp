/*
 * Turns two signals of the VIP controller into energy changes. A change of the active flag
 * registers or releases an increment of the maximum, while a purchase that starts a new
 * subscription tops up the energy. The registration sits in a group held both by the overall
 * disposables and by the option that marks a running pass, so the end of the pass or Dispose can
 * release it. The top-up reads the maximum when the purchase is signalled, so it includes the
 * increment only if the active change was handled before.
 */
#include "Quillmoor/VIP/MaxEnergyIncrease/VIPMaxEnergyIncreaseController.h"

#include <utility>

#include "Common/Logging/TWDebug.h"
#include "Quillmoor/PlayerResources/IEnergyController.h"
#include "Quillmoor/PlayerResources/IResourceController.h"
#include "Quillmoor/Transaction/ITransactionEventFactory.h"
#include "Quillmoor/VIP/IVIPController.h"
#include "Quillmoor/VIP/VIPConfigExtensions.h"
#include "Quillmoor/VIP/VIPPassPurchasedArgs.h"

namespace Tarnwick::Quillmoor::VIP {

VIPMaxEnergyIncreaseController::VIPMaxEnergyIncreaseController(
    std::shared_ptr<IVIPController> vipController_,
    std::shared_ptr<PlayerResources::IEnergyController> energyController_,
    std::shared_ptr<PlayerResources::IResourceController> resourceController_,
    std::shared_ptr<Transaction::ITransactionEventFactory> transactionEventFactory_)
    : vipController(std::move(vipController_)),
      energyController(std::move(energyController_)),
      resourceController(std::move(resourceController_)),
      transactionEventFactory(std::move(transactionEventFactory_)) {}

VIPMaxEnergyIncreaseController::~VIPMaxEnergyIncreaseController() = default;

void VIPMaxEnergyIncreaseController::Initialize() {
    // The callbacks hold a weak reference, so the subscriptions neither keep this object alive nor
    // reach it after it is gone.
    const std::weak_ptr<VIPMaxEnergyIncreaseController> weak = weak_from_this();
    disposables.Add(vipController->IsVIPPassActive().Subscribe([weak](const bool& active) {
        if (const auto self = weak.lock()) {
            self->HandleVIPPassActiveChanged(active);
        }
    }));
    disposables.Add(vipController->VIPPassPurchased().Subscribe(
        [weak](const IVIPController&, const VIPPassPurchasedArgs& args) {
            if (const auto self = weak.lock()) {
                self->HandleVIPPassBought(args);
            }
        }));
}

void VIPMaxEnergyIncreaseController::Dispose() {
    // Ends both subscriptions and also the group of a running pass, which was added to the same
    // collection. The option below therefore only needs emptying.
    disposables.Dispose();
    vipPassActiveDisposables = {};
    registeredIncrement_ = 0;
}

void VIPMaxEnergyIncreaseController::HandleVIPPassActiveChanged(bool isActive) {
    // All three conditions must hold to register; if one fails, even with an active pass, control
    // falls through to the release below.
    if (vipController->IsFeatureEnabled() && isActive && vipController->IsFeatureUnlocked()) {
        // One registration at a time: a second would overwrite the only separate handle to the
        // first and stack its increment on top.
        if (vipPassActiveDisposables.HasValue()) {
            TWDebug::LogError("Active vip max energy registration detected when it wasn't expected");
            return;
        }
        auto group = std::make_shared<Platform::CompositeDisposable>();
        disposables.Add(group);
        vipPassActiveDisposables = group;
        // Read once per registration, so a later change of the active settings does not alter the
        // increment already in force.
        const int32_t increment =
            VIPConfigExtensions::GetMaxEnergyIncrement(vipController->ActiveConfig().Value());
        group->Add(
            std::shared_ptr<Platform::IDisposable>(energyController->RegisterMaxEnergyIncrement(increment)));
        registeredIncrement_ = increment;
        return;
    }
    // Runs at most once, and not at all when nothing is registered, so an inactive signal without
    // a running pass is harmless.
    for (const auto& group : vipPassActiveDisposables) {
        group->Dispose();
    }
    vipPassActiveDisposables = {};
    registeredIncrement_ = 0;
}

void VIPMaxEnergyIncreaseController::HandleVIPPassBought(const VIPPassPurchasedArgs& args) {
    if (!args.IsNewSubscription()) {
        return;
    }
    // With a maximum of 120 and 45 energy the gain is 75. With 130 energy the difference is -10
    // and nothing is granted, so energy above the maximum is never taken away.
    const int32_t amount = energyController->GetMaxEnergy() - energyController->GetEnergy();
    if (amount > 0) {
        resourceController->GainEnergy(amount,
                                       transactionEventFactory->CreateGainEnergyFromVIPPassPurchase(amount));
    }
}

}  // namespace Tarnwick::Quillmoor::VIP
