#pragma once

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Core/DateTime.h"
#include "Platform/Di/Inject.h"
#include "Platform/Di/Interfaces.h"
#include "Quillmoor/Gameplay/Tasks/DailyTasks/IDailyTaskAggregate.h"

namespace Platform {
class Random;
}

namespace Tarnwick::Time {
class ITimeController;
}

namespace Tarnwick::Quillmoor::GameSave {
class IGameSaveController;
class IReadOnlyTaskSave;
}  // namespace Tarnwick::Quillmoor::GameSave

namespace Tarnwick::Quillmoor::PlayerLevel {
class IPlayerLevelAggregate;
}

namespace Tarnwick::Quillmoor::Gameplay::Tasks {
class ITaskSettingsAggregate;
}

namespace Tarnwick::Quillmoor::Gameplay::Tasks::DailyTasks {

class DailyTaskConfig;

// The daily chains as the configuration, the clock and the save tell them; keeps no state of its own.
class DailyTaskAggregate final : public IDailyTaskAggregate {
public:
    using Configs = std::vector<ConfigPtr>;
    using Inject =
        Platform::Di::Inject<Configs, DailyTaskConfig, PlayerLevel::IPlayerLevelAggregate,
                             ITaskSettingsAggregate, Time::ITimeController, GameSave::IGameSaveController>;

    using Interfaces = Platform::Di::Interfaces<IDailyTaskAggregate>;

    DailyTaskAggregate(std::shared_ptr<Configs> configs, std::shared_ptr<DailyTaskConfig> dailyTaskConfig,
                       std::shared_ptr<PlayerLevel::IPlayerLevelAggregate> playerLevelAggregate,
                       std::shared_ptr<ITaskSettingsAggregate> taskSettingsAggregate,
                       std::shared_ptr<Time::ITimeController> timeController,
                       std::shared_ptr<GameSave::IGameSaveController> gameSaveController);

    // The draws' source; the shared generator unless a test fixes one. Not owned: it outlives the aggregate.
    void SetRandom(Platform::Random& random) { random_ = &random; }

    [[nodiscard]] bool IsDailyTasksUnlocked() const override;
    [[nodiscard]] bool IsAtDailyTaskUnlockLevel() const override;
    [[nodiscard]] int32_t GetDailyTaskUnlockLevel() const override;
    [[nodiscard]] bool IsDailyTaskChainCompleted(const IDailyTaskChainModel& model) const override;
    [[nodiscard]] Tarnwick::Common::Option<ModelPtr> GetActiveModel() const override;
    [[nodiscard]] bool IsModelAlive(const IDailyTaskChainModel& model) const override;
    [[nodiscard]] Tarnwick::Common::Option<ConfigPtr> GetConfig(std::string_view id) const override;
    [[nodiscard]] ModelPtr GetModel(std::string_view id) const override;
    [[nodiscard]] ConfigPtr GetRandomTodaysSettingThatHasNotBeenStarted() const override;
    [[nodiscard]] int32_t GetCompletedTaskCount(std::string_view id) const override;
    [[nodiscard]] int32_t GetTotalTaskCount(std::string_view id) const override;
    [[nodiscard]] bool IsTaskActive(const TaskData& taskData) const override;
    [[nodiscard]] bool IsModelActive(const IDailyTaskChainModel& model) const override;
    [[nodiscard]] Tarnwick::Common::Option<ConfigPtr> GetActiveDailyTaskChainConfig() const override;
    [[nodiscard]] bool IsChainActiveToday(std::string_view id) const override;
    [[nodiscard]] Rewards GetSetOfRewardsFromConfig(std::string_view id) const override;
    [[nodiscard]] Rewards GetSetOfRewardsFromConfig(const IDailyTaskDataConfig& setting) const override;
    [[nodiscard]] Tarnwick::Common::Option<std::shared_ptr<TaskData>> GetActiveModelsActiveTaskData()
        const override;
    [[nodiscard]] bool HasDailyTaskSetting(std::string_view taskId) const override;
    [[nodiscard]] bool IsLastTaskInDailyTaskChain(std::string_view dailyTaskId,
                                                  std::string_view taskIdentifier) const override;

    // The config of the first chain, in table order, that lists the task.
    [[nodiscard]] Tarnwick::Common::Option<ConfigPtr> GetConfigForTaskData(std::string_view taskId) const;
    // Runs today and has not been given yet.
    [[nodiscard]] bool IsConfigActive(const IDailyTaskDataConfig& config) const;
    [[nodiscard]] bool IsDailyTaskRegistered(std::string_view id) const;
    // Today's chains not given yet, each row after its level fallbacks, without repeats.
    [[nodiscard]] Configs GetTodaysSettingsThatHaveNotBeenStarted() const;
    // The last instant (one tick before the next midnight) of the date's day, in the date's kind.
    [[nodiscard]] static Platform::DateTime EndOfDay(const Platform::DateTime& date);

    // A draw holds at most this many rewards.
    static constexpr std::size_t MaxRewards = 6;

private:
    [[nodiscard]] std::shared_ptr<const GameSave::IReadOnlyTaskSave> TaskSave() const;
    [[nodiscard]] bool IsUsable(const IDailyTaskDataConfig& config) const;
    [[nodiscard]] ConfigPtr ApplyFallbacks(const ConfigPtr& row, int32_t playerLevel) const;

    std::shared_ptr<Configs> configs_;
    std::shared_ptr<DailyTaskConfig> dailyTaskConfig_;
    std::shared_ptr<PlayerLevel::IPlayerLevelAggregate> playerLevelAggregate_;
    std::shared_ptr<ITaskSettingsAggregate> taskSettingsAggregate_;
    std::shared_ptr<Time::ITimeController> timeController_;
    std::shared_ptr<GameSave::IGameSaveController> gameSaveController_;
    Platform::Random* random_;
    // Each unusable config is reported once.
    mutable std::set<std::string> reported_;
};

}  // namespace Tarnwick::Quillmoor::Gameplay::Tasks::DailyTasks
