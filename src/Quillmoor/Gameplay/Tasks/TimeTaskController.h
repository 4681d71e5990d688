#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Common/Option/Option.h"
#include "Platform/Di/Inject.h"
#include "Platform/Di/SignalBus.h"

namespace Tarnwick::Quillmoor::GameSave {
class IGameSaveController;
}
namespace Tarnwick::Quillmoor::Gameplay::Ads {
class IAdLimitController;
}
namespace Tarnwick::Quillmoor::PlayerLevel {
class IPlayerLevelAggregate;
}
namespace Tarnwick::Time {
class ITimeController;
}

namespace Tarnwick::Quillmoor::Gameplay::Tasks {

class IShipmentsAnalyticsController;
class ITaskManager;
class ITaskSettingsAggregate;
class TaskData;
class TimeTaskAggregate;
class TimeTaskSettings;

// Every change to shipments: a shipment task's saved model with its drawn rewards, one shipment on every
// open track, starting and skipping deliveries, a replacement after a refresh advert, and the shipments'
// analytics. It reads through the aggregate and writes through save commands, each saved at once; it keeps
// no state. Task starts and deletions go through the task manager, which creates and removes models.
class TimeTaskController {
public:
    static constexpr std::size_t MaxRewards = 6;

    // A float in [0, 1] for the draw of one reward entry.
    using RandomValue = std::function<float()>;

    using Inject = Platform::Di::Inject<TimeTaskAggregate, ITaskManager, PlayerLevel::IPlayerLevelAggregate,
                                        Platform::Di::SignalBus, ITaskSettingsAggregate,
                                        GameSave::IGameSaveController, Ads::IAdLimitController,
                                        Tarnwick::Time::ITimeController, IShipmentsAnalyticsController>;

    // `randomValue` defaults to the run's generator.
    TimeTaskController(std::shared_ptr<const TimeTaskAggregate> timeTaskAggregate,
                       std::shared_ptr<ITaskManager> taskManager,
                       std::shared_ptr<const PlayerLevel::IPlayerLevelAggregate> playerLevelAggregate,
                       std::shared_ptr<Platform::Di::SignalBus> signalBus,
                       std::shared_ptr<const ITaskSettingsAggregate> taskSettingsAggregate,
                       std::shared_ptr<GameSave::IGameSaveController> gameSaveController,
                       std::shared_ptr<const Ads::IAdLimitController> adLimitController,
                       std::shared_ptr<const Tarnwick::Time::ITimeController> timeController,
                       std::shared_ptr<IShipmentsAnalyticsController> analyticsController,
                       RandomValue randomValue = {});
    virtual ~TimeTaskController() = default;
    TimeTaskController(const TimeTaskController&) = delete;
    TimeTaskController& operator=(const TimeTaskController&) = delete;

    // Gives a shipment task its model once: nothing without a settings row or when it already has one.
    virtual void TryToStartShipmentTask(std::string_view taskId);
    void CreateTimeTaskModel(const TimeTaskSettings& settings);
    // The row's entries drawn in order, each below its probability, at most MaxRewards ids.
    [[nodiscard]] std::vector<std::string> GetRewards(const TimeTaskSettings& settings) const;
    virtual void DeleteTimeTaskModel(std::string_view taskId);
    // Removes the model of every shipment whose task satisfies the predicate.
    virtual void DeleteTimeTaskModel(const std::function<bool(const TaskData&)>& predicate);
    // Stamps the delivery on the game clock and reports it; false, changing nothing, without model or row
    // (so a caller knows not to take the items).
    bool StartDelivering(std::string_view taskId);
    // Puts a started delivery one second (and the cut fraction) in the past; nothing when not started.
    void SkipTime(std::string_view taskId);
    // One shipment on every open track, after removing the model of `avoidTaskId` (when given): entry n is
    // track n's task id, empty while the track is closed or no row fits.
    std::vector<std::string> LoadUpTrackTasks(const Tarnwick::Common::Option<std::string>& avoidTaskId = {});
    virtual void OnShipmentsUnlocked();
    // Counts a refresh advert of the track; false, counting nothing, at the track's limit.
    virtual bool RefreshShipmentAdConsume(int32_t track);
    // Replaces the shipment by another row of its track; nothing when no other row fits.
    virtual void SkipToNext(std::string_view taskId);

protected:
    // A test double's base: reached only through its own overrides.
    TimeTaskController() = default;

private:
    std::shared_ptr<const TimeTaskAggregate> timeTaskAggregate_;
    std::shared_ptr<ITaskManager> taskManager_;
    std::shared_ptr<const PlayerLevel::IPlayerLevelAggregate> playerLevelAggregate_;
    std::shared_ptr<Platform::Di::SignalBus> signalBus_;
    std::shared_ptr<const ITaskSettingsAggregate> taskSettingsAggregate_;
    std::shared_ptr<GameSave::IGameSaveController> gameSaveController_;
    std::shared_ptr<const Ads::IAdLimitController> adLimitController_;
    std::shared_ptr<const Tarnwick::Time::ITimeController> timeController_;
    std::shared_ptr<IShipmentsAnalyticsController> analyticsController_;
    RandomValue randomValue_;
};

}  // namespace Tarnwick::Quillmoor::Gameplay::Tasks
