#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Common/Option/Option.h"
#include "Platform/Core/DateTime.h"
#include "Platform/Di/Inject.h"
#include "Quillmoor/Gameplay/Tasks/IReadOnlyTimeTaskModel.h"
#include "Quillmoor/Gameplay/Tasks/ShipmentTrackData.h"
#include "Quillmoor/Gameplay/Tasks/TimeTaskSettings.h"

namespace Tarnwick::Quillmoor::GameSave {
class IGameSaveController;
class IReadOnlyTaskSave;
}  // namespace Tarnwick::Quillmoor::GameSave
namespace Tarnwick::Time {
class ITimeController;
}

namespace Tarnwick::Quillmoor::Gameplay::Tasks {

class TimeTaskModel;

// The shipments as the save and the two shipment tables hold them: read-only queries over the live save,
// ids compared exactly. The models handed out are the save's own, seen read-only. Deliveries are measured
// on the game's corrected clock, the one that stamps them.
class TimeTaskAggregate {
public:
    using ModelList = std::vector<std::shared_ptr<const IReadOnlyTimeTaskModel>>;
    // An index in [0, count) for the draw of a track's shipment.
    using RandomIndex = std::function<int32_t(int32_t count)>;

    using Inject = Platform::Di::Inject<std::vector<TimeTaskSettings>, ShipmentTrackData,
                                        GameSave::IGameSaveController, Tarnwick::Time::ITimeController>;

    // Rows that break the table's rules are logged once here and served mended: a negative delivery time
    // as 0, a probability outside [0, 1] clamped. `randomIndex` defaults to the run's generator.
    TimeTaskAggregate(std::shared_ptr<const std::vector<TimeTaskSettings>> settings,
                      std::shared_ptr<const ShipmentTrackData> trackData,
                      std::shared_ptr<GameSave::IGameSaveController> gameSaveController,
                      std::shared_ptr<const Tarnwick::Time::ITimeController> timeController,
                      RandomIndex randomIndex = {});
    virtual ~TimeTaskAggregate() = default;
    TimeTaskAggregate(const TimeTaskAggregate&) = delete;
    TimeTaskAggregate& operator=(const TimeTaskAggregate&) = delete;

    // The save's shipments in list order (newest first); empty without a task sub-save.
    [[nodiscard]] ModelList TimeTaskModels() const;
    [[nodiscard]] virtual ModelList GetShipmentTasks() const { return TimeTaskModels(); }
    // The first model of the task id.
    [[nodiscard]] Tarnwick::Common::Option<std::shared_ptr<const IReadOnlyTimeTaskModel>>
    GetReadOnlyTimeTaskModelById(std::string_view taskId) const;
    [[nodiscard]] virtual bool HasTimeTaskModel(std::string_view taskId) const;
    // The first settings row of the task id.
    [[nodiscard]] Tarnwick::Common::Option<TimeTaskSettings> GetTimeTaskSettings(
        std::string_view taskId) const;
    // The player levels at which the tracks open, in track order; empty without tracks (shipments locked).
    [[nodiscard]] virtual std::vector<int32_t> GetUnlockLevels() const;
    [[nodiscard]] virtual bool StartedDelivery(std::string_view taskId) const;
    // Started, and its end strictly before now.
    [[nodiscard]] virtual bool EndedDelivery(std::string_view taskId) const;
    // The ids of the started deliveries (ended ones included) in list order, each once.
    [[nodiscard]] std::vector<std::string> GetShipmentsInProgress() const;
    // None, with a warning, for an id without model.
    [[nodiscard]] Tarnwick::Common::Option<Platform::DateTime> GetEndDeliveryTimeForShipment(
        std::string_view taskId) const;
    // Whole seconds from now to the end, cut toward zero: negative once it has passed; 0, with a warning,
    // for an id without model.
    [[nodiscard]] virtual int32_t GetSecondsTillDeliveryDone(std::string_view taskId) const;
    // The track of the first model of the id; -1 without one.
    [[nodiscard]] int32_t GetTrackForTask(std::string_view taskId) const;
    // A row of the track open at the level, other than `avoidTaskId` (empty avoids nothing), each with
    // equal chance.
    [[nodiscard]] Tarnwick::Common::Option<TimeTaskSettings> GetTaskForTrack(
        int32_t track, int32_t playerLevel, std::string_view avoidTaskId) const;
    // The task id of the first model on the track.
    [[nodiscard]] Tarnwick::Common::Option<std::string> GetModelIdForTrack(int32_t track) const;

protected:
    // A test double's base: no rows, no tracks, no save.
    TimeTaskAggregate() = default;

private:
    [[nodiscard]] std::shared_ptr<const GameSave::IReadOnlyTaskSave> TaskSave() const;
    [[nodiscard]] std::shared_ptr<const TimeTaskModel> FindModel(std::string_view taskId) const;
    [[nodiscard]] Platform::DateTime Now() const;

    std::vector<TimeTaskSettings> settings_;
    std::vector<TimeTaskTrackConfig> tracks_;
    std::shared_ptr<GameSave::IGameSaveController> gameSaveController_;
    std::shared_ptr<const Tarnwick::Time::ITimeController> timeController_;
    RandomIndex randomIndex_;
};

}  // namespace Tarnwick::Quillmoor::Gameplay::Tasks
