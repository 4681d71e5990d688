#pragma once

#include <memory>
#include <vector>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Di/Inject.h"
#include "Platform/Di/Interfaces.h"
#include "Quillmoor/Gameplay/GameplayEvents/IGameplayEventReceiver.h"
#include "Quillmoor/Gameplay/GameplayEvents/IGameplayEventSender.h"
#include "Quillmoor/Gameplay/GameplayEvents/IItemBecomesActiveEventHandler.h"
#include "Quillmoor/Gameplay/GameplayEvents/IItemMergeEventHandler.h"
#include "Quillmoor/Gameplay/GameplayEvents/IItemUpgradeEventHandler.h"
#include "Quillmoor/Gameplay/GameplayEvents/IWillBecomeIdleEventHandler.h"

namespace Tarnwick::Quillmoor::UIBlock {
class IUIBlockController;
}

namespace Tarnwick::Quillmoor::Gameplay {

// The gameplay event bus of one game context. Each send runs the handlers of its kind one after another,
// each awaited to its end, under a UI block held for the whole flow. Sends are not queued: two flows can
// be alive at once, each with its own block. A handler that fails ends its flow (the rest are skipped, the
// block is released) and the failure goes to the task library's unobserved-error handler.
class GameplayEventsController final : public IGameplayEventReceiver<IItemUpgradeEventHandler>,
                                       public IGameplayEventReceiver<IItemMergeEventHandler>,
                                       public IGameplayEventReceiver<IWillBecomeIdleEventHandler>,
                                       public IGameplayEventReceiver<IItemBecomesActiveEventHandler>,
                                       public IGameplayEventSender,
                                       public std::enable_shared_from_this<GameplayEventsController> {
public:
    using Inject = Platform::Di::Inject<UIBlock::IUIBlockController, Platform::Async::CancellationToken>;
    using Interfaces = Platform::Di::Interfaces<
        IGameplayEventReceiver<IItemUpgradeEventHandler>, IGameplayEventReceiver<IItemMergeEventHandler>,
        IGameplayEventReceiver<IWillBecomeIdleEventHandler>,
        IGameplayEventReceiver<IItemBecomesActiveEventHandler>, IGameplayEventSender>;

    // `cancellationToken`: the game context's token, passed to every handler.
    GameplayEventsController(std::shared_ptr<UIBlock::IUIBlockController> uiBlockController,
                             std::shared_ptr<Platform::Async::CancellationToken> cancellationToken);

    void Register(std::shared_ptr<IItemUpgradeEventHandler> handler) override;
    void Register(std::shared_ptr<IItemMergeEventHandler> handler) override;
    void Register(std::shared_ptr<IWillBecomeIdleEventHandler> handler) override;
    void Register(std::shared_ptr<IItemBecomesActiveEventHandler> handler) override;

    void SendItemUpgrade(const ItemUpgradeInfo& info) override;
    void SendItemMerge(std::shared_ptr<const Data::IItemData> itemData,
                       Platform::Engine::Vector2 screenPosition) override;
    void SendWillBecomeIdle() override;
    void SendItemBecomesActive(std::shared_ptr<const Data::IItemData> itemData) override;

private:
    template <class THandler>
    using HandlerList = std::vector<std::weak_ptr<THandler>>;

    std::shared_ptr<UIBlock::IUIBlockController> uiBlockController_;
    Platform::Async::CancellationToken cancellationToken_;
    HandlerList<IItemUpgradeEventHandler> itemUpgradeEventHandlers_;
    HandlerList<IItemMergeEventHandler> itemMergeEventHandlers_;
    HandlerList<IItemBecomesActiveEventHandler> itemBecomesActiveEventHandlers_;
    HandlerList<IWillBecomeIdleEventHandler> willBecomeIdleEventHandlers_;
};

}  // namespace Tarnwick::Quillmoor::Gameplay
