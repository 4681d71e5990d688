#pragma once

#include <memory>
#include <vector>

#include "Platform/Core/IDisposable.h"
#include "Platform/Di/IInitializable.h"
#include "Platform/Di/Inject.h"
#include "Quillmoor/ApplicationFlow/IApplicationFlowIdleHandler.h"
#include "Quillmoor/Gameplay/GameplayEvents/IGameplayEventReceiver.h"
#include "Quillmoor/Gameplay/GameplayEvents/IItemMergeEventHandler.h"
#include "Quillmoor/Gameplay/GameplayEvents/IItemUpgradeEventHandler.h"
#include "Quillmoor/Items/IItemsController.h"

namespace Tarnwick::UI {
class IUIRootController;
}
namespace Tarnwick::Quillmoor::ApplicationFlow {
class IApplicationFlowController;
}
namespace Tarnwick::Quillmoor::GameSave {
class IGameSaveController;
}

namespace Tarnwick::Quillmoor::Items {

class IItemCreatorNextLevelInfoController;
class IItemDiscoveryController;
class IItemSettingsAggregate;
class IItemSourceInfoController;
class IItemsAnalyticsController;

// Merge outputs: the first registered override that handles the item decides (even when it gives
// nothing); otherwise the fallback rule. Also opens the item screens, and once, when the player is about
// to reach a star item, explains star items before showing that chain.
class ItemsController final : public IItemsController,
                              public Platform::Di::IInitializable,
                              public Platform::IDisposable,
                              public ApplicationFlow::IApplicationFlowIdleHandler,
                              public Gameplay::IItemUpgradeEventHandler,
                              public Gameplay::IItemMergeEventHandler,
                              public std::enable_shared_from_this<ItemsController> {
public:
    using UpgradeReceiver = Gameplay::IGameplayEventReceiver<Gameplay::IItemUpgradeEventHandler>;
    using MergeReceiver = Gameplay::IGameplayEventReceiver<Gameplay::IItemMergeEventHandler>;
    using Inject = Platform::Di::Inject<
        IItemsAnalyticsController, Platform::Di::Optional<Tarnwick::UI::IUIRootController>,
        IItemDiscoveryController, Platform::Di::Optional<ApplicationFlow::IApplicationFlowController>,
        IItemSettingsAggregate, GameSave::IGameSaveController, Platform::Di::Optional<UpgradeReceiver>,
        Platform::Di::Optional<MergeReceiver>, IItemMergeOutputStrategy, IItemCreatorNextLevelInfoController,
        IItemSourceInfoController>;

    // The merge rule alone, for code that asks only for outputs.
    explicit ItemsController(std::shared_ptr<IItemMergeOutputStrategy> fallbackItemMergeOutputStrategy);
    // Only the fallback is needed for merge outputs; the screens and the introduction need the rest.
    ItemsController(std::shared_ptr<IItemsAnalyticsController> itemsAnalyticsController,
                    std::shared_ptr<Tarnwick::UI::IUIRootController> uiRootController,
                    std::shared_ptr<IItemDiscoveryController> itemDiscoveryController,
                    std::shared_ptr<ApplicationFlow::IApplicationFlowController> applicationFlowController,
                    std::shared_ptr<IItemSettingsAggregate> itemSettingsAggregate,
                    std::shared_ptr<GameSave::IGameSaveController> gameSaveController,
                    std::shared_ptr<UpgradeReceiver> itemUpgradeEventReceiver,
                    std::shared_ptr<MergeReceiver> itemMergeEventReceiver,
                    std::shared_ptr<IItemMergeOutputStrategy> fallbackItemMergeOutputStrategy,
                    std::shared_ptr<IItemCreatorNextLevelInfoController> itemCreatorNextLevelInfoController,
                    std::shared_ptr<IItemSourceInfoController> itemSourceInfoController);

    // The filtered sources, for the item screen.
    [[nodiscard]] const std::shared_ptr<IItemSourceInfoController>& GetItemSourceInfoController() const {
        return itemSourceInfoController_;
    }

    [[nodiscard]] Tarnwick::Common::Option<std::shared_ptr<const Gameplay::Data::ItemData>>
    GetMergeOutputOrDefault(std::string_view itemID) const override;
    void RegisterMergeOutputStrategy(std::shared_ptr<IItemMergeOutputStrategyOverride> strategy) override;
    void UnregisterMergeOutputStrategy(
        const std::shared_ptr<IItemMergeOutputStrategyOverride>& strategy) override;
    Platform::Async::Task<> ShowItemInfoPopup(std::shared_ptr<const Gameplay::Data::IItemData> itemData,
                                              Platform::Async::CancellationToken ct) override;

    // Registers as idle handler, then as upgrade and merge handler.
    void Initialize() override;
    // Leaves the idle pipeline; the event registrations end with the context.
    void Dispose() override;

    // Idle: the introduction for the first discovered chain that reaches a star level.
    Platform::Async::Task<> Handle(Platform::Async::CancellationToken ct) override;
    Platform::Async::Task<> Handle(Gameplay::ItemUpgradeInfo itemUpgradeInfo,
                                   Platform::Async::CancellationToken ct) override;
    Platform::Async::Task<> Handle(std::shared_ptr<const Gameplay::Data::IItemData> itemData,
                                   Platform::Engine::Vector2 screenPosition,
                                   Platform::Async::CancellationToken ct) override;

private:
    [[nodiscard]] bool HasSeenStarLevelIntro() const;
    // The introduction when the item's next level has a star and the introduction was not seen.
    Platform::Async::Task<> CheckAfterLevelUp(std::shared_ptr<const Gameplay::Data::IItemData> itemData,
                                              Platform::Async::CancellationToken ct);
    Platform::Async::Task<> RunStarLevelIntro(std::shared_ptr<const Gameplay::Data::IItemData> itemData,
                                              Platform::Async::CancellationToken ct);

    std::shared_ptr<IItemsAnalyticsController> itemsAnalyticsController_;
    std::shared_ptr<Tarnwick::UI::IUIRootController> uiRootController_;
    std::shared_ptr<IItemDiscoveryController> itemDiscoveryController_;
    std::shared_ptr<ApplicationFlow::IApplicationFlowController> applicationFlowController_;
    std::shared_ptr<IItemSettingsAggregate> itemSettingsAggregate_;
    std::shared_ptr<GameSave::IGameSaveController> gameSaveController_;
    std::shared_ptr<UpgradeReceiver> itemUpgradeEventReceiver_;
    std::shared_ptr<MergeReceiver> itemMergeEventReceiver_;
    std::shared_ptr<IItemMergeOutputStrategy> fallbackItemMergeOutputStrategy_;
    std::shared_ptr<IItemCreatorNextLevelInfoController> itemCreatorNextLevelInfoController_;
    std::shared_ptr<IItemSourceInfoController> itemSourceInfoController_;
    std::vector<std::shared_ptr<IItemMergeOutputStrategyOverride>> itemMergeOutputStrategyOverrides_;
    bool registeredIdleHandler_ = false;
};

}  // namespace Tarnwick::Quillmoor::Items
