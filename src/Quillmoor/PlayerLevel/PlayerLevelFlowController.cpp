/*
 * Turns the experience a player has gathered into level-up screens shown one after another.
 * FlushLevelUpPopups starts LevelUpLoop through flush_; the loop has the level controller raise
 * one level, waits until ShowLevelUpUIRoot has seen that screen close, and asks again until no
 * level is left to gain.
 */
#include "Quillmoor/PlayerLevel/PlayerLevelFlowController.h"

#include <utility>

#include "Platform/Async/OperationCanceledException.h"
#include "Quillmoor/PlayerLevel/IPlayerLevelController.h"
#include "Quillmoor/PlayerLevel/LevelUpUIRoot.h"
#include "Quillmoor/UI/Core/IUIRootController.h"

namespace Tarnwick::Quillmoor::PlayerLevel {

// The lazy board and task screen are only stored here; asking for their values this early could
// come before they are bound.
PlayerLevelFlowController::PlayerLevelFlowController(
    std::shared_ptr<IPlayerLevelController> playerLevelController,
    std::shared_ptr<Tarnwick::UI::IUIRootController> uiRootController,
    std::shared_ptr<Audio::IAudioController> audioController,
    std::shared_ptr<Items::IItemSettingsAggregate> itemSettingsAggregate, PlayerLevelTable playerLevelConfig,
    std::shared_ptr<Haptics::IHapticsController> hapticsController,
    std::shared_ptr<Gameplay::Tasks::TimeTaskAggregate> timeTaskAggregate,
    Platform::Di::Lazy<Board::IItemManager> itemManager,
    Platform::Di::Lazy<VisualProgression::ITaskPopup> taskPopup,
    std::shared_ptr<Gameplay::Tasks::ITaskManager> taskManager)
    : playerLevelController_(std::move(playerLevelController)),
      uiRootController_(std::move(uiRootController)),
      audioController_(std::move(audioController)),
      itemSettingsAggregate_(std::move(itemSettingsAggregate)),
      playerLevelConfig_(std::move(playerLevelConfig)),
      hapticsController_(std::move(hapticsController)),
      timeTaskAggregate_(std::move(timeTaskAggregate)),
      itemManager_(std::move(itemManager)),
      taskPopup_(std::move(taskPopup)),
      taskManager_(std::move(taskManager)) {}

Platform::Async::Task<> PlayerLevelFlowController::FlushLevelUpPopups(Platform::Async::CancellationToken ct) {
    // The loop starts only through flush_, because two loops side by side would both raise levels
    // and open screens over each other.
    return flush_.Run([this, ct] { return LevelUpLoop(ct); });
}

// With 350 experience and requirements of 100, 150 and 200, two screens show: 350 leaves 250, 250
// leaves 100, and 100 is short of 200.
Platform::Async::Task<> PlayerLevelFlowController::LevelUpLoop(Platform::Async::CancellationToken ct) {
    // Each level is saved (with its gifts and signal) before its screen shows; the next waits for it.
    while (playerLevelController_->TryLevelUp()) {
        // The level was saved by the loop's condition, so a cancel seen here keeps the level and
        // its gifts and skips only the screen.
        if (ct.IsCancellationRequested()) {
            throw Platform::Async::OperationCanceledException();
        }
        co_await ShowLevelUpUIRoot(ct);
    }
}

Platform::Async::Task<> PlayerLevelFlowController::ShowLevelUpUIRoot(Platform::Async::CancellationToken ct) {
    // The level is read after TryLevelUp has saved it, so it is the one just reached. The lazy
    // values are asked for anew for each screen, and an absent one leaves that part of the handle
    // empty.
    auto handle = std::make_shared<LevelUpUIRoot::Handle>(
        playerLevelController_->PlayerLevel(), audioController_, itemSettingsAggregate_, playerLevelConfig_,
        hapticsController_, timeTaskAggregate_, itemManager_.TryValue(), taskPopup_.TryValue(), taskManager_);
    uiRootController_->ShowUI<LevelUpUIRoot>(handle, std::move(ct), {}, true);
    // The handle reports when the screen is done. Without this wait the loop would raise the next
    // level and open its screen while this one is still up.
    co_await handle->OnComplete();
}

}  // namespace Tarnwick::Quillmoor::PlayerLevel
