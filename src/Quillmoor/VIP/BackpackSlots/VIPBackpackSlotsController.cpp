/*
 * Keeps one slot registration in the backpack while the pass is active. Initialize subscribes to
 * the active flag, and each notification either registers the configured number of slots or ends
 * the registration. Its group is held twice: by the main disposables, so that Dispose ends it, and
 * by the option, so that the end of the pass can end it alone.
 */
#include "Quillmoor/VIP/BackpackSlots/VIPBackpackSlotsController.h"

#include <utility>

#include "Common/Logging/TWDebug.h"
#include "Quillmoor/Backpack/BackpackTileStatus.h"
#include "Quillmoor/Backpack/IBackpackController.h"
#include "Quillmoor/VIP/IVIPController.h"
#include "Quillmoor/VIP/VIPConfigExtensions.h"

namespace Tarnwick::Quillmoor::VIP {

VIPBackpackSlotsController::VIPBackpackSlotsController(
    std::shared_ptr<IVIPController> vipController_,
    std::shared_ptr<Backpack::IBackpackController> backpackController_)
    : vipController(std::move(vipController_)), backpackController(std::move(backpackController_)) {}

VIPBackpackSlotsController::~VIPBackpackSlotsController() = default;

void VIPBackpackSlotsController::Initialize() {
    // The weak pointer keeps the subscription from prolonging this object's life.
    const std::weak_ptr<VIPBackpackSlotsController> weak = weak_from_this();
    disposables.Add(vipController->IsVIPPassActive().Subscribe([weak](const bool& active) {
        if (const auto self = weak.lock()) {
            self->HandleVIPPassActiveChanged(active);
        }
    }));
}

void VIPBackpackSlotsController::Dispose() {
    disposables.Dispose();
    vipPassActiveDisposables = {};
    registeredSlots_ = 0;
}

void VIPBackpackSlotsController::HandleVIPPassActiveChanged(bool isActive) {
    // When one of the three conditions fails, control reaches the removal below, even if the pass
    // itself is active.
    if (vipController->IsFeatureEnabled() && isActive && vipController->IsFeatureUnlocked()) {
        // A repeated true keeps the first registration and its slot count.
        if (vipPassActiveDisposables.HasValue()) {
            TWDebug::LogError(
                "Active vip backpack slots incrementation registration detected when it wasn't expected");
            return;
        }
        auto group = std::make_shared<Platform::CompositeDisposable>();
        disposables.Add(group);
        vipPassActiveDisposables = group;
        const int32_t slots =
            VIPConfigExtensions::GetExtraBackpackSlotsAmount(vipController->ActiveConfig().Value());
        group->Add(std::shared_ptr<Platform::IDisposable>(
            backpackController->RegisterBackpackSlotsIncrement(slots, Backpack::BackpackTileStatus::VIP)));
        registeredSlots_ = slots;
        return;
    }
    // The option iterates over zero or one group, so a false without a registration does nothing.
    for (const auto& group : vipPassActiveDisposables) {
        group->Dispose();
    }
    vipPassActiveDisposables = {};
    registeredSlots_ = 0;
}

}  // namespace Tarnwick::Quillmoor::VIP
