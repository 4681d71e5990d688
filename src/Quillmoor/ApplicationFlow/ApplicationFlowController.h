#pragma once

#include <memory>
#include <vector>

#include "Platform/Di/IInitializable.h"
#include "Platform/Di/Inject.h"
#include "Platform/Di/Interfaces.h"
#include "Quillmoor/ApplicationFlow/IApplicationFlowController.h"
#include "Quillmoor/Gameplay/GameplayEvents/IGameplayEventReceiver.h"
#include "Quillmoor/Gameplay/GameplayEvents/IWillBecomeIdleEventHandler.h"

namespace Tarnwick::Quillmoor::UIBlock {
class IUIBlockController;
}

namespace Tarnwick::Quillmoor::ApplicationFlow {

// The idle pipeline: each time the board regains control, the registered idle handlers run one after
// another under a UI block. A pass walks a copy of the list taken as it starts, so a registration or a
// removal during a pass counts from the next one. It keeps no state between passes.
class ApplicationFlowController final : public IApplicationFlowController,
                                        public Platform::Di::IInitializable,
                                        public Gameplay::IWillBecomeIdleEventHandler,
                                        public std::enable_shared_from_this<ApplicationFlowController> {
public:
    using Inject =
        Platform::Di::Inject<Gameplay::IGameplayEventReceiver<Gameplay::IWillBecomeIdleEventHandler>,
                             UIBlock::IUIBlockController>;
    using Interfaces =
        Platform::Di::Interfaces<IApplicationFlowController, Gameplay::IWillBecomeIdleEventHandler>;

    ApplicationFlowController(
        std::shared_ptr<Gameplay::IGameplayEventReceiver<Gameplay::IWillBecomeIdleEventHandler>>
            willBecomeIdleEventHandler,
        std::shared_ptr<UIBlock::IUIBlockController> uiBlockController);

    void RegisterIdleHandler(std::shared_ptr<IApplicationFlowIdleHandler> idleHandler) override;
    void UnRegisterIdleHandler(const std::shared_ptr<IApplicationFlowIdleHandler>& idleHandler) override;

    // Becomes the bus's will-become-idle handler.
    void Initialize() override;

    // One pass of the chain. ApplicationIdleFlowCanceledException from a handler ends it successfully;
    // any other failure skips the rest and ends it with that failure. The block is released either way.
    Platform::Async::Task<> Handle(Platform::Async::CancellationToken ct) override;

private:
    std::shared_ptr<Gameplay::IGameplayEventReceiver<Gameplay::IWillBecomeIdleEventHandler>>
        willBecomeIdleEventHandler_;
    std::shared_ptr<UIBlock::IUIBlockController> uiBlockController_;
    std::vector<std::weak_ptr<IApplicationFlowIdleHandler>> idleHandlers_;
};

}  // namespace Tarnwick::Quillmoor::ApplicationFlow
