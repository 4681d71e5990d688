/*
 * Opens the level-info screen from a snapshot of the player's progress. ShowStoreLevelUI reads the
 * numbers from the level controller, looks up the next level's rewards in the table, turns their
 * ids into item settings and packs it all into a handle. The handle goes to the UI root
 * controller, and its completion is the task the caller waits on.
 */
#include "Quillmoor/PlayerLevel/StoreLevel/StoreLevelFlowController.h"

#include <utility>

#include "Quillmoor/Items/IItemSettingsAggregate.h"
#include "Quillmoor/PlayerLevel/IPlayerLevelController.h"
#include "Quillmoor/PlayerLevel/StoreLevel/StoreLevelInfoUIRoot.h"
#include "Quillmoor/UI/Core/IUIRootController.h"

namespace Tarnwick::Quillmoor::PlayerLevel::StoreLevel {

StoreLevelFlowController::StoreLevelFlowController(
    std::shared_ptr<Tarnwick::UI::IUIRootController> uiRootController,
    std::shared_ptr<IPlayerLevelController> playerLevelController,
    std::shared_ptr<Items::IItemSettingsAggregate> itemSettingsAggregate,
    std::shared_ptr<Items::IItemsController> itemsController, PlayerLevelTable playerLevelConfig,
    std::shared_ptr<Platform::Di::Container> container)
    : uiRootController_(std::move(uiRootController)),
      playerLevelController_(std::move(playerLevelController)),
      itemSettingsAggregate_(std::move(itemSettingsAggregate)),
      itemsController_(std::move(itemsController)),
      playerLevelConfig_(std::move(playerLevelConfig)),
      container_(std::move(container)) {}

Platform::Async::Task<> StoreLevelFlowController::ShowStoreLevelUI(Platform::Async::CancellationToken ct) {
    const int32_t level = playerLevelController_->PlayerLevel();
    StoreLevelInfoUIHandle::Rewards rewards;
    // The rewards are those of the level after the current one: a player at level 4 sees what
    // level 5 gives.
    for (const auto& id : PlayerLevelConfigExtensions::GetRewardsForLevel(playerLevelConfig_, level + 1)) {
        // An id without settings, or a missing aggregate, adds a null instead of being skipped, so
        // there is one entry per id, in the same order.
        rewards.push_back(
            itemSettingsAggregate_
                ? itemSettingsAggregate_->GetItemSettings(std::string_view(id)).GetOrElse(nullptr)
                : nullptr);
    }
    // The lock gives null if the container is already gone; the screen checks for that before it
    // injects anything.
    auto handle =
        std::make_shared<StoreLevelInfoUIHandle>(level, playerLevelController_->PlayerExperience(),
                                                 playerLevelController_->GetRequiredExperienceForNextLevel(),
                                                 std::move(rewards), itemsController_, container_.lock());
    // The handle is passed without a move, because the next line still needs it for the returned
    // task.
    uiRootController_->ShowUI<StoreLevelInfoUIRoot>(handle, std::move(ct), {}, true);
    return handle->OnComplete();
}

}  // namespace Tarnwick::Quillmoor::PlayerLevel::StoreLevel
