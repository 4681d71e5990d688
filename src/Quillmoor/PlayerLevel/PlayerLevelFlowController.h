#pragma once

#include <memory>

#include "Platform/Async/SharedOperation.h"
#include "Platform/Di/Lazy.h"
#include "Quillmoor/Board/IItemManager.h"
#include "Quillmoor/PlayerLevel/IPlayerLevelFlowController.h"
#include "Quillmoor/PlayerLevel/PlayerLevelConfigExtensions.h"
#include "Quillmoor/VisualProgression/ITaskPopup.h"

namespace Tarnwick::UI {
class IUIRootController;
}
namespace Tarnwick::Quillmoor::Audio {
class IAudioController;
}
namespace Tarnwick::Quillmoor::Gameplay::Tasks {
class ITaskManager;
class TimeTaskAggregate;
}  // namespace Tarnwick::Quillmoor::Gameplay::Tasks
namespace Tarnwick::Quillmoor::Haptics {
class IHapticsController;
}
namespace Tarnwick::Quillmoor::Items {
class IItemSettingsAggregate;
}

namespace Tarnwick::Quillmoor::PlayerLevel {

class IPlayerLevelController;

class PlayerLevelFlowController final : public IPlayerLevelFlowController {
public:
    // The audio, haptics and shipments may be missing: the screen then stays silent, still, and skips the
    // shipments step.
    PlayerLevelFlowController(std::shared_ptr<IPlayerLevelController> playerLevelController,
                              std::shared_ptr<Tarnwick::UI::IUIRootController> uiRootController,
                              std::shared_ptr<Audio::IAudioController> audioController,
                              std::shared_ptr<Items::IItemSettingsAggregate> itemSettingsAggregate,
                              PlayerLevelTable playerLevelConfig,
                              std::shared_ptr<Haptics::IHapticsController> hapticsController,
                              std::shared_ptr<Gameplay::Tasks::TimeTaskAggregate> timeTaskAggregate,
                              Platform::Di::Lazy<Board::IItemManager> itemManager = {},
                              Platform::Di::Lazy<VisualProgression::ITaskPopup> taskPopup = {},
                              std::shared_ptr<Gameplay::Tasks::ITaskManager> taskManager = nullptr);

    // A failed or cancelled flush leaves nothing behind: the next request starts a new one.
    [[nodiscard]] Platform::Async::Task<> FlushLevelUpPopups(Platform::Async::CancellationToken ct) override;
    // One level-up screen for the level reached; completes when it has closed.
    [[nodiscard]] Platform::Async::Task<> ShowLevelUpUIRoot(Platform::Async::CancellationToken ct);

private:
    [[nodiscard]] Platform::Async::Task<> LevelUpLoop(Platform::Async::CancellationToken ct);

    std::shared_ptr<IPlayerLevelController> playerLevelController_;
    std::shared_ptr<Tarnwick::UI::IUIRootController> uiRootController_;
    std::shared_ptr<Audio::IAudioController> audioController_;
    std::shared_ptr<Items::IItemSettingsAggregate> itemSettingsAggregate_;
    PlayerLevelTable playerLevelConfig_;
    std::shared_ptr<Haptics::IHapticsController> hapticsController_;
    std::shared_ptr<Gameplay::Tasks::TimeTaskAggregate> timeTaskAggregate_;
    // The board is a scene object, bound after this controller is built; its gift box shows the rewards.
    Platform::Di::Lazy<Board::IItemManager> itemManager_;
    // The task screen, a scene object as well: its shipments dot shows when shipments unlock.
    Platform::Di::Lazy<VisualProgression::ITaskPopup> taskPopup_;
    std::shared_ptr<Gameplay::Tasks::ITaskManager> taskManager_;
    Platform::Async::SharedOperation<> flush_;
};

}  // namespace Tarnwick::Quillmoor::PlayerLevel
