/*
 * Gives the VIP popups and the purchase screen a single owner with three ways in. Idle callbacks
 * arrive through Handle, other code opens the purchase screen through RunVIPPurchaseFlow under a
 * context of its own, and listeners follow what happens through UIActionHappened. The
 * advertisement block lives only in this object and starts open again with each new instance,
 * while the seen flag and the last showing time are kept in the save.
 */
#pragma once

#include <memory>
#include <string>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Platform/Core/CompositeDisposable.h"
#include "Platform/Core/IDisposable.h"
#include "Platform/Di/IInitializable.h"
#include "Platform/Di/Inject.h"
#include "Platform/Di/Interfaces.h"
#include "Quillmoor/ApplicationFlow/IApplicationFlowIdleHandler.h"
#include "Quillmoor/VIP/IVIPFlowController.h"

namespace Platform::Di {
// The members are shared pointers, for which a declared name is enough; the source file includes
// the full types.
class SignalBus;
}
namespace Tarnwick::Time {
class ITimeProvider;
}
namespace Tarnwick::UI {
class IUIRootController;
}
namespace Tarnwick::Quillmoor::ApplicationFlow {
class IApplicationFlowController;
}
namespace Tarnwick::Quillmoor::GameSave {
class IGameSaveController;
}
namespace Tarnwick::Quillmoor::Shop {
class ShopAggregate;
}

namespace Tarnwick::Quillmoor::VIP {

class IVIPController;

// At idle points: the pass-ended popup once after a run ends, then the advertisement at most once per game
// run (again after reaching the unlock level). Runs the purchase screen for the shop tile, the
// advertisement and the ended popup, and reports every action on it.
class VIPFlowController final : public IVIPFlowController,
                                public Platform::Di::IInitializable,
                                public Platform::IDisposable,
                                public ApplicationFlow::IApplicationFlowIdleHandler,
                                public std::enable_shared_from_this<VIPFlowController> {
public:
    using Interfaces =
        Platform::Di::Interfaces<IVIPFlowController, Platform::Di::IInitializable, Platform::IDisposable,
                                 ApplicationFlow::IApplicationFlowIdleHandler>;
    using Inject =
        Platform::Di::Inject<IVIPController, Tarnwick::UI::IUIRootController, Time::ITimeProvider,
                             ApplicationFlow::IApplicationFlowController, GameSave::IGameSaveController,
                             Shop::ShopAggregate, Platform::Di::SignalBus>;

    // The shop unit the popups sell.
    static constexpr const char* ShopUnitId = "vip_pass";

    // Same types in the same order as the Inject list. The flow controller, the shop aggregate and
    // the signal bus are checked for null before this class calls them; the other four are used
    // unchecked and must be present.
    VIPFlowController(std::shared_ptr<IVIPController> vipController,
                      std::shared_ptr<Tarnwick::UI::IUIRootController> uiRootController,
                      std::shared_ptr<Time::ITimeProvider> timeProvider,
                      std::shared_ptr<ApplicationFlow::IApplicationFlowController> applicationFlowController,
                      std::shared_ptr<GameSave::IGameSaveController> gameSaveController,
                      std::shared_ptr<Shop::ShopAggregate> shopAggregate,
                      std::shared_ptr<Platform::Di::SignalBus> signalBus);
    ~VIPFlowController() override;
    VIPFlowController(const VIPFlowController&) = delete;
    VIPFlowController& operator=(const VIPFlowController&) = delete;

    void Initialize() override;
    void Dispose() override;
    Platform::Async::Task<> Handle(Platform::Async::CancellationToken ct) override;

    // Context and unit are taken by value, so the coroutine owns them for as long as the screen is
    // open. A null unit is allowed and gives Failure.
    [[nodiscard]] Platform::Async::Task<Shop::ShopPurchaseResult> RunVIPPurchaseFlow(
        std::string context, std::shared_ptr<Shop::ShopDataVariables> shopDataVariables,
        Platform::Async::CancellationToken ct) override;
    // The reference points into this object, so it must not be used after the controller is gone.
    [[nodiscard]] ActionEvent& UIActionHappened() override { return uiActionHappened_; }

    // True once this run's advertisement chance is spent.
    [[nodiscard]] bool BlockAdShowing() const { return blockAdShowing; }

private:
    [[nodiscard]] Platform::Async::Task<> TryShowVIPEndedUIRoot(Platform::Async::CancellationToken ct);
    [[nodiscard]] Platform::Async::Task<> TryShowVIPAdUI(Platform::Async::CancellationToken ct);
    // Only reads state. The caller stores the showing time and sets the block, so asking twice has
    // no effect.
    [[nodiscard]] bool IsAdvertisementDue() const;
    [[nodiscard]] std::shared_ptr<Shop::ShopDataVariables> PassUnit() const;
    void Raise(const std::string& context, const std::string& action);

    std::shared_ptr<IVIPController> vipController;
    std::shared_ptr<Tarnwick::UI::IUIRootController> uiRootController;
    std::shared_ptr<Time::ITimeProvider> timeProvider;
    std::shared_ptr<ApplicationFlow::IApplicationFlowController> applicationFlowController;
    std::shared_ptr<GameSave::IGameSaveController> gameSaveController;
    std::shared_ptr<Shop::ShopAggregate> shopAggregate;
    std::shared_ptr<Platform::Di::SignalBus> signalBus;
    Platform::CompositeDisposable disposables;
    // Starts false. It becomes true after the ended popup or after the first pass through the
    // advertisement step, and goes back to false when the player reaches the unlock level.
    bool blockAdShowing = false;
    ActionEvent uiActionHappened_;
    // Remembers a successful registration, so Dispose only undoes what Initialize did.
    bool registeredIdleHandler_ = false;
};

}  // namespace Tarnwick::Quillmoor::VIP
