/*
 * Keeps four separate lists of shared task records, which start empty. Each list has the same
 * three ways in: a mutable reference for in-place edits, a read-only list for const callers, and a
 * setter that swaps in a whole new list. The lists are not linked to each other here, so a change
 * that concerns both a task and its chain has to be made in both lists by the caller.
 */
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "Platform/Json/ExtensionData.h"
#include "Platform/Json/JsonFwd.h"
#include "Quillmoor/GameSave/IReadOnlyTaskSave.h"
#include "Quillmoor/GameSave/TaskSaveChain.h"
#include "Quillmoor/GameSave/TaskSaveTask.h"
#include "Quillmoor/Gameplay/Tasks/DailyTasks/DailyTaskChainModel.h"
#include "Quillmoor/Gameplay/Tasks/TimeTaskModel.h"

namespace Tarnwick::Quillmoor::GameSave {

// The player's progress through the story tasks and chains, the shipments in progress (newest first) and
// the daily task chains. The lists are changed in place by the task commands.
class TaskSave : public IReadOnlyTaskSave {
public:
    using TaskList = std::vector<std::shared_ptr<TaskSaveTask>>;
    using ChainList = std::vector<std::shared_ptr<TaskSaveChain>>;
    using ShipmentList = std::vector<std::shared_ptr<Gameplay::Tasks::TimeTaskModel>>;
    using DailyList = std::vector<std::shared_ptr<Gameplay::Tasks::DailyTasks::DailyTaskChainModel>>;

    // A non-const TaskSave selects this overload even when the caller only wants to read; go
    // through a const reference or the interface to get the read-only list.
    [[nodiscard]] TaskList& Tasks() { return tasks_; }
    [[nodiscard]] ReadOnlyRecordList<TaskSaveTask> Tasks() const override {
        return ReadOnlyRecordList<TaskSaveTask>(tasks_);
    }
    // Taken by value and moved in, so a caller that passes a temporary or uses std::move avoids
    // copying the vector; the records themselves are shared, not cloned.
    void SetTasks(TaskList value) { tasks_ = std::move(value); }

    [[nodiscard]] ChainList& TaskChains() { return taskChains_; }
    [[nodiscard]] ReadOnlyRecordList<TaskSaveChain> TaskChains() const override {
        return ReadOnlyRecordList<TaskSaveChain>(taskChains_);
    }
    void SetTaskChains(ChainList value) { taskChains_ = std::move(value); }

    [[nodiscard]] DailyList& DailyTasks() { return dailyTasks_; }
    [[nodiscard]] ReadOnlyRecordList<Gameplay::Tasks::DailyTasks::DailyTaskChainModel> DailyTasks()
        const override {
        return ReadOnlyRecordList<Gameplay::Tasks::DailyTasks::DailyTaskChainModel>(dailyTasks_);
    }
    void SetDailyTasks(DailyList value) { dailyTasks_ = std::move(value); }

    // Nothing here sorts the list, so code that adds a shipment has to keep the newest-first order
    // itself.
    [[nodiscard]] ShipmentList& ShipmentTasks() { return shipmentTasks_; }
    [[nodiscard]] ReadOnlyRecordList<Gameplay::Tasks::TimeTaskModel> ShipmentTasks() const override {
        return ReadOnlyRecordList<Gameplay::Tasks::TimeTaskModel>(shipmentTasks_);
    }
    void SetShipmentTasks(ShipmentList value) { shipmentTasks_ = std::move(value); }

    static const Platform::Json::ClassContract<TaskSave>& JsonContract();

private:
    TaskList tasks_;
    ChainList taskChains_;
    ShipmentList shipmentTasks_;
    DailyList dailyTasks_;
    Platform::Json::ExtensionData unknownJsonFields;
};

}  // namespace Tarnwick::Quillmoor::GameSave
