#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "Platform/Engine/ObjectRef.h"
#include "Platform/Engine/RuntimeOnly.h"
#include "Platform/Reactive/ReactiveCollection.h"
#include "Platform/Ui/PlayableDirector.h"
#include "Platform/Ui/Text.h"
#include "Platform/Ui/TimelineAsset.h"
#include "Quillmoor/PlayerLevel/LevelRewardEntry.h"
#include "Quillmoor/PlayerLevel/PlayerLevelConfigExtensions.h"
#include "Quillmoor/UI/Core/UIHandleBase.h"
#include "Quillmoor/UI/Core/UIRootBase.h"

namespace Tarnwick::Quillmoor::Audio {
class IAudioController;
}
namespace Tarnwick::Quillmoor::Board {
class IItemManager;
}
namespace Tarnwick::Quillmoor::Gameplay::Tasks {
class ITaskManager;
class TimeTaskAggregate;
}  // namespace Tarnwick::Quillmoor::Gameplay::Tasks
namespace Tarnwick::Quillmoor::VisualProgression {
class ITaskPopup;
}
namespace Tarnwick::Quillmoor::Haptics {
class IHapticsController;
}
namespace Tarnwick::Quillmoor::Items {
class IItemSettingsAggregate;
}

namespace Tarnwick::Quillmoor::PlayerLevel {

// What the level-up screen shows and the services it uses.
class LevelUpUIRootHandle final : public Tarnwick::UI::UIHandleBase {
public:
    LevelUpUIRootHandle(int32_t level, std::shared_ptr<Audio::IAudioController> audioController,
                        std::shared_ptr<Items::IItemSettingsAggregate> itemSettingsAggregate,
                        PlayerLevelTable playerLevelConfig,
                        std::shared_ptr<Haptics::IHapticsController> hapticsController,
                        std::shared_ptr<Gameplay::Tasks::TimeTaskAggregate> timeTaskAggregate,
                        std::shared_ptr<Board::IItemManager> itemManager = nullptr,
                        std::shared_ptr<VisualProgression::ITaskPopup> taskPopup = nullptr,
                        std::shared_ptr<Gameplay::Tasks::ITaskManager> taskManager = nullptr)
        : level_(level),
          audioController_(std::move(audioController)),
          itemSettingsAggregate_(std::move(itemSettingsAggregate)),
          playerLevelConfig_(std::move(playerLevelConfig)),
          hapticsController_(std::move(hapticsController)),
          timeTaskAggregate_(std::move(timeTaskAggregate)),
          itemManager_(std::move(itemManager)),
          taskPopup_(std::move(taskPopup)),
          taskManager_(std::move(taskManager)) {}

    [[nodiscard]] int32_t Level() const { return level_; }
    [[nodiscard]] const std::shared_ptr<Audio::IAudioController>& AudioController() const {
        return audioController_;
    }
    [[nodiscard]] const std::shared_ptr<Items::IItemSettingsAggregate>& ItemSettingsAggregate() const {
        return itemSettingsAggregate_;
    }
    [[nodiscard]] const PlayerLevelTable& PlayerLevelConfig() const { return playerLevelConfig_; }
    [[nodiscard]] const std::shared_ptr<Haptics::IHapticsController>& HapticsController() const {
        return hapticsController_;
    }
    [[nodiscard]] const std::shared_ptr<Gameplay::Tasks::TimeTaskAggregate>& TimeTaskAggregate() const {
        return timeTaskAggregate_;
    }
    // The board whose gift box shows the new rewards once the screen closes; none in a scene without one.
    [[nodiscard]] const std::shared_ptr<Board::IItemManager>& ItemManager() const { return itemManager_; }
    // The task screen whose shipments dot shows when shipments unlock at this level; none without one.
    [[nodiscard]] const std::shared_ptr<VisualProgression::ITaskPopup>& TaskPopup() const {
        return taskPopup_;
    }
    // The running tasks, checked again when shipments unlock at this level; none without them.
    [[nodiscard]] const std::shared_ptr<Gameplay::Tasks::ITaskManager>& TaskManager() const {
        return taskManager_;
    }

private:
    int32_t level_;
    std::shared_ptr<Audio::IAudioController> audioController_;
    std::shared_ptr<Items::IItemSettingsAggregate> itemSettingsAggregate_;
    PlayerLevelTable playerLevelConfig_;
    std::shared_ptr<Haptics::IHapticsController> hapticsController_;
    std::shared_ptr<Gameplay::Tasks::TimeTaskAggregate> timeTaskAggregate_;
    std::shared_ptr<Board::IItemManager> itemManager_;
    std::shared_ptr<VisualProgression::ITaskPopup> taskPopup_;
    std::shared_ptr<Gameplay::Tasks::ITaskManager> taskManager_;
};

// The screen of a level just reached: the new level over the old one and the level's reward items. It
// closes on the first release of a tap or of the back key once it has finished appearing.
class LevelUpUIRoot final : public Tarnwick::UI::UIRootBase<LevelUpUIRootHandle> {
public:
    using Handle = LevelUpUIRootHandle;
    static constexpr std::string_view TypeName = "LevelUpUIRoot";

    Platform::Engine::ObjectRef<Platform::Ui::Text> LevelText;
    Platform::Engine::ObjectRef<Platform::Ui::Text> OldLevelText;
    Platform::Engine::ObjectRef<LevelRewardsView> RewardsTray;
    Platform::Engine::ObjectRef<Platform::Ui::PlayableDirector> TimelinePlayer;
    std::shared_ptr<const Platform::Ui::TimelineAsset> ShowTimeline;

    LevelUpUIRoot() = default;
    LevelUpUIRoot(const LevelUpUIRoot&) = default;

protected:
    [[nodiscard]] Tarnwick::Common::Option<Platform::Tween::Tween> CreateShowAnimation() override {
        return {};
    }
    void Init() override;
    [[nodiscard]] Platform::Async::Task<> Show(Platform::Async::CancellationToken ct) override;
    [[nodiscard]] Platform::Async::Task<> Idle(Platform::Async::CancellationToken ct) override;
    // The back key is read by the wait for the player.
    void HandleAndroidBackButtonPressed() override {}

private:
    void UpdateRewards();
    // The level's gifts show in the gift box; at the first shipment track's level the tasks are checked.
    void HandleClosing();

    Platform::Engine::RuntimeOnly<std::shared_ptr<Platform::Reactive::ReactiveCollection<LevelRewardEntry>>>
        rewards_;
};

}  // namespace Tarnwick::Quillmoor::PlayerLevel
