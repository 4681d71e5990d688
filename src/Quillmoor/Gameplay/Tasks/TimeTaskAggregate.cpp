/*
 * Answers questions about shipments by joining the live save with two tables copied at
 * construction. Queries about a running delivery fetch the save anew each time and search its
 * shipment list, so they follow changes to the save. Queries about what may be shipped use the
 * mended rows and the tracks, which stay fixed after the constructor. A missing save counts as
 * having no shipments.
 */
#include "Quillmoor/Gameplay/Tasks/TimeTaskAggregate.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "Common/Logging/TWDebug.h"
#include "Platform/Core/Random.h"
#include "Platform/Core/TimeSpan.h"
#include "Quillmoor/GameSave/IGameSaveController.h"
#include "Quillmoor/GameSave/IReadOnlyPlayerSave.h"
#include "Quillmoor/GameSave/IReadOnlyTaskSave.h"
#include "Quillmoor/Gameplay/Tasks/TimeTaskModel.h"
#include "Quillmoor/Time/ITimeController.h"

namespace Tarnwick::Quillmoor::Gameplay::Tasks {

namespace {

// The row as the game plays it; what was mended is logged.
TimeTaskSettings Mended(TimeTaskSettings row, std::size_t trackCount) {
    const std::string name = "The shipment row \"" + row.TaskId + "\"";
    // The row is only reported, not dropped: GetTimeTaskSettings still finds it, while
    // GetTaskForTrack rejects its track. With three tracks, the valid numbers are 0 to 2.
    if (row.Track < 0 || static_cast<std::size_t>(row.Track) >= trackCount) {
        TWDebug::LogWarning(name + " runs on track " + std::to_string(row.Track) +
                            ", which the track table does not have; it is never drawn.");
    }
    if (row.DeliveryTimeSeconds < 0) {
        TWDebug::LogWarning(name + " has a negative delivery time (" +
                            std::to_string(row.DeliveryTimeSeconds) + " s); it is taken as 0.");
        row.DeliveryTimeSeconds = 0;
    }
    for (auto& entry : row.Rewards) {
        // Written as a negated range test so that NaN, for which both comparisons are false, is
        // caught as well.
        if (!(entry.Probability >= 0.0F && entry.Probability <= 1.0F)) {
            TWDebug::LogWarning(name + " gives \"" + entry.RewardId + "\" with the probability " +
                                std::to_string(entry.Probability) + ", outside 0 to 1; it is clamped.");
            // NaN needs its own case because clamp would hand it back unchanged. So 1.5 becomes 1,
            // -0.2 becomes 0 and NaN becomes 0.
            entry.Probability =
                std::isnan(entry.Probability) ? 0.0F : std::clamp(entry.Probability, 0.0F, 1.0F);
        }
    }
    return row;
}

}  // namespace

TimeTaskAggregate::TimeTaskAggregate(std::shared_ptr<const std::vector<TimeTaskSettings>> settings,
                                     std::shared_ptr<const ShipmentTrackData> trackData,
                                     std::shared_ptr<GameSave::IGameSaveController> gameSaveController,
                                     std::shared_ptr<const Tarnwick::Time::ITimeController> timeController,
                                     RandomIndex randomIndex)
    : gameSaveController_(std::move(gameSaveController)),
      timeController_(std::move(timeController)),
      randomIndex_(std::move(randomIndex)) {
    // The tracks are filled before the rows, because Mended checks each row against their number.
    // Either table may be null and then counts as empty; without tracks, each row gets the track
    // warning.
    if (trackData) {
        tracks_ = trackData->ShipmentTracks;
    }
    if (settings) {
        for (const auto& row : *settings) {
            settings_.push_back(Mended(row, tracks_.size()));
        }
    }
    // An empty function would throw when called, so the shared generator stands in for it.
    if (!randomIndex_) {
        randomIndex_ = [](int32_t count) { return Platform::Random::Shared().Range(0, count); };
    }
}

// Null at any step, be it no controller, no save or no task sub-save, comes out as null, so
// callers need a single check.
std::shared_ptr<const GameSave::IReadOnlyTaskSave> TimeTaskAggregate::TaskSave() const {
    if (!gameSaveController_) {
        return nullptr;
    }
    const auto save = gameSaveController_->GetReadOnlySave();
    return save ? save->TaskSave().GetOrElse(nullptr) : nullptr;
}

// The system clock serves only when no time controller was given. Both delivery checks,
// EndedDelivery and the seconds left, read the time here, so they measure on the same clock.
Platform::DateTime TimeTaskAggregate::Now() const {
    return timeController_ ? timeController_->CurrentUtc() : Platform::DateTime::UtcNow();
}

TimeTaskAggregate::ModelList TimeTaskAggregate::TimeTaskModels() const {
    ModelList models;
    if (const auto save = TaskSave()) {
        const auto shipments = save->ShipmentTasks();
        for (std::size_t index = 0; index < shipments.Count(); ++index) {
            models.push_back(shipments.At(index));
        }
    }
    return models;
}

// The base of the queries by id. It stops at the first match in list order, so a later model with
// the same id is not seen by them.
std::shared_ptr<const TimeTaskModel> TimeTaskAggregate::FindModel(std::string_view taskId) const {
    if (const auto save = TaskSave()) {
        const auto shipments = save->ShipmentTasks();
        for (std::size_t index = 0; index < shipments.Count(); ++index) {
            if (shipments[index].TaskId() == taskId) {
                return shipments.At(index);
            }
        }
    }
    return nullptr;
}

Tarnwick::Common::Option<std::shared_ptr<const IReadOnlyTimeTaskModel>>
TimeTaskAggregate::GetReadOnlyTimeTaskModelById(std::string_view taskId) const {
    if (auto model = FindModel(taskId)) {
        return std::shared_ptr<const IReadOnlyTimeTaskModel>(std::move(model));
    }
    return {};
}

bool TimeTaskAggregate::HasTimeTaskModel(std::string_view taskId) const {
    return FindModel(taskId) != nullptr;
}

// Searches the table, not the save, so a row is found whether or not a shipment of that task
// exists. The caller gets a copy of the mended row.
Tarnwick::Common::Option<TimeTaskSettings> TimeTaskAggregate::GetTimeTaskSettings(
    std::string_view taskId) const {
    const auto found = std::find_if(settings_.begin(), settings_.end(),
                                    [&](const auto& row) { return row.TaskId == taskId; });
    if (found == settings_.end()) {
        return {};
    }
    return *found;
}

// The position in the result is the track number, so the levels are neither sorted nor merged.
std::vector<int32_t> TimeTaskAggregate::GetUnlockLevels() const {
    std::vector<int32_t> levels;
    levels.reserve(tracks_.size());
    for (const auto& track : tracks_) {
        levels.push_back(track.UnlockLevel);
    }
    return levels;
}

bool TimeTaskAggregate::StartedDelivery(std::string_view taskId) const {
    const auto model = FindModel(taskId);
    return model && model->StartedDelivery();
}

bool TimeTaskAggregate::EndedDelivery(std::string_view taskId) const {
    const auto model = FindModel(taskId);
    // The start is tested first, so the end time of a delivery that has not started is never
    // judged. An end exactly equal to now does not count as ended yet.
    return model && model->StartedDelivery() && model->EndDeliveryTime() < Now();
}

std::vector<std::string> TimeTaskAggregate::GetShipmentsInProgress() const {
    std::vector<std::string> ids;
    for (const auto& model : TimeTaskModels()) {
        // Looks at every model, while StartedDelivery asks only the first of an id. The search in
        // ids keeps the list free of repeats.
        if (model->StartedDelivery() && std::find(ids.begin(), ids.end(), model->TaskId()) == ids.end()) {
            ids.push_back(model->TaskId());
        }
    }
    return ids;
}

Tarnwick::Common::Option<Platform::DateTime> TimeTaskAggregate::GetEndDeliveryTimeForShipment(
    std::string_view taskId) const {
    if (const auto model = FindModel(taskId)) {
        // Handed out whether or not the delivery has started; callers who need that distinction
        // ask StartedDelivery.
        return model->EndDeliveryTime();
    }
    TWDebug::LogWarning("No shipment has the task \"" + std::string(taskId) + "\"; it has no delivery end.");
    return {};
}

int32_t TimeTaskAggregate::GetSecondsTillDeliveryDone(std::string_view taskId) const {
    const auto model = FindModel(taskId);
    if (!model) {
        TWDebug::LogWarning("No shipment has the task \"" + std::string(taskId) + "\"; no seconds are left.");
        return 0;
    }
    // Whole seconds, the fraction cut toward zero either side of the end.
    const int64_t seconds = (model->EndDeliveryTime() - Now()).Ticks() / Platform::TimeSpan::TicksPerSecond;
    // Clamped while still 64 bits wide, so a very distant end saturates instead of wrapping in the
    // cast.
    return static_cast<int32_t>(std::clamp<int64_t>(seconds, INT32_MIN, INT32_MAX));
}

int32_t TimeTaskAggregate::GetTrackForTask(std::string_view taskId) const {
    const auto model = FindModel(taskId);
    return model ? model->Track() : -1;
}

Tarnwick::Common::Option<TimeTaskSettings> TimeTaskAggregate::GetTaskForTrack(
    int32_t track, int32_t playerLevel, std::string_view avoidTaskId) const {
    // Pointers into settings_ avoid copying each matching row; they stay valid because the table
    // does not change after construction.
    std::vector<const TimeTaskSettings*> candidates;
    if (track < 0 || static_cast<std::size_t>(track) >= tracks_.size()) {
        return {};
    }
    for (const auto& row : settings_) {
        // Both level bounds are inclusive: a row for levels 5 to 10 is open at 5 and at 10. If the
        // avoided task is the only open row, the result is none rather than a repeat.
        if (row.Track == track && row.MinLevel <= playerLevel && row.MaxLevel >= playerLevel &&
            (avoidTaskId.empty() || row.TaskId != avoidTaskId)) {
            candidates.push_back(&row);
        }
    }
    // Must come before the draw: with a count of 0 the clamp below would have an upper bound of
    // -1, under its lower one.
    if (candidates.empty()) {
        return {};
    }
    const auto count = static_cast<int32_t>(candidates.size());
    // An injected function may return a number out of range, so it is forced onto a candidate:
    // with three of them, 5 becomes 2 and -1 becomes 0.
    const int32_t index = std::clamp(randomIndex_(count), 0, count - 1);
    return *candidates[static_cast<std::size_t>(index)];
}

// Reads the save, not the tables: the answer is the shipment now on the track, and none means that
// no model holds it.
Tarnwick::Common::Option<std::string> TimeTaskAggregate::GetModelIdForTrack(int32_t track) const {
    for (const auto& model : TimeTaskModels()) {
        if (model->Track() == track) {
            return model->TaskId();
        }
    }
    return {};
}

}  // namespace Tarnwick::Quillmoor::Gameplay::Tasks
