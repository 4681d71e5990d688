/*
 * Implements the screen-opening interface over services held by shared pointer, a level table held
 * by value and a container held weakly. Forward declarations are enough for such pointers, so the
 * service headers are not pulled in here.
 */
#pragma once

#include <memory>

#include "Quillmoor/PlayerLevel/PlayerLevelConfigExtensions.h"
#include "Quillmoor/PlayerLevel/StoreLevel/IStoreLevelFlowController.h"

namespace Platform::Di {
class Container;
}
namespace Tarnwick::UI {
class IUIRootController;
}
namespace Tarnwick::Quillmoor::Items {
class IItemSettingsAggregate;
class IItemsController;
}  // namespace Tarnwick::Quillmoor::Items
namespace Tarnwick::Quillmoor::PlayerLevel {
class IPlayerLevelController;
}

namespace Tarnwick::Quillmoor::PlayerLevel::StoreLevel {

// Keeps no state between calls beyond its dependencies: each ShowStoreLevelUI reads the level
// controller anew and makes a new handle, so a second opening shows the numbers of that moment.
class StoreLevelFlowController final : public IStoreLevelFlowController {
public:
    StoreLevelFlowController(std::shared_ptr<Tarnwick::UI::IUIRootController> uiRootController,
                             std::shared_ptr<IPlayerLevelController> playerLevelController,
                             std::shared_ptr<Items::IItemSettingsAggregate> itemSettingsAggregate,
                             std::shared_ptr<Items::IItemsController> itemsController,
                             PlayerLevelTable playerLevelConfig,
                             std::shared_ptr<Platform::Di::Container> container);

    // The level, experience and requirement now, and the next level's reward items.
    [[nodiscard]] Platform::Async::Task<> ShowStoreLevelUI(Platform::Async::CancellationToken ct) override;

private:
    std::shared_ptr<Tarnwick::UI::IUIRootController> uiRootController_;
    std::shared_ptr<IPlayerLevelController> playerLevelController_;
    // May be null: each reward then becomes a null entry.
    std::shared_ptr<Items::IItemSettingsAggregate> itemSettingsAggregate_;
    // May be null, as the installer resolves it as optional; it is passed on to the handle
    // unchecked.
    std::shared_ptr<Items::IItemsController> itemsController_;
    PlayerLevelTable playerLevelConfig_;
    // Weak, because the container holds this controller as a single instance; a shared pointer
    // back would let the two keep each other alive.
    std::weak_ptr<Platform::Di::Container> container_;
};

}  // namespace Tarnwick::Quillmoor::PlayerLevel::StoreLevel
