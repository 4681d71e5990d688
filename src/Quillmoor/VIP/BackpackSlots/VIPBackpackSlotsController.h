/*
 * Declares the link between the pass and the backpack's size, driven by the container through
 * Initialize and Dispose. The slot registration is tracked by an option that is filled only while
 * slots are registered.
 */
#pragma once

#include <memory>

#include "Common/Option/Option.h"
#include "Platform/Core/CompositeDisposable.h"
#include "Platform/Core/IDisposable.h"
#include "Platform/Di/IInitializable.h"
#include "Platform/Di/Inject.h"
#include "Platform/Di/Interfaces.h"

namespace Tarnwick::Quillmoor::Backpack {
class IBackpackController;
}

namespace Tarnwick::Quillmoor::VIP {

class IVIPController;

// Adds backpack slots of the VIP kind while the pass runs, as many as the run's settings say.
class VIPBackpackSlotsController final : public Platform::Di::IInitializable,
                                         public Platform::IDisposable,
                                         public std::enable_shared_from_this<VIPBackpackSlotsController> {
public:
    using Interfaces = Platform::Di::Interfaces<Platform::Di::IInitializable, Platform::IDisposable>;
    using Inject = Platform::Di::Inject<IVIPController, Backpack::IBackpackController>;

    VIPBackpackSlotsController(std::shared_ptr<IVIPController> vipController,
                               std::shared_ptr<Backpack::IBackpackController> backpackController);
    ~VIPBackpackSlotsController() override;
    VIPBackpackSlotsController(const VIPBackpackSlotsController&) = delete;
    VIPBackpackSlotsController& operator=(const VIPBackpackSlotsController&) = delete;

    // The object must already be owned by a shared_ptr, because the subscription reaches it
    // through weak_from_this.
    void Initialize() override;
    // Ends the subscription and a registration still held, and resets the slot count to 0.
    void Dispose() override;

    // The slots registered for the running pass, 0 without one.
    [[nodiscard]] int32_t RegisteredSlots() const { return registeredSlots_; }

private:
    // Registers on true if the feature is also enabled and unlocked, and otherwise removes what
    // was registered.
    void HandleVIPPassActiveChanged(bool isActive);

    std::shared_ptr<IVIPController> vipController;
    std::shared_ptr<Backpack::IBackpackController> backpackController;
    Platform::CompositeDisposable disposables;
    // Its having a value marks a registration as present, which guards against adding the slots
    // twice.
    Tarnwick::Common::Option<std::shared_ptr<Platform::CompositeDisposable>> vipPassActiveDisposables;
    int32_t registeredSlots_ = 0;
};

}  // namespace Tarnwick::Quillmoor::VIP
