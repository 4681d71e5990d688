/*
 * Sorts tasks into kinds from their chain type, their behaviour and whether an active event
 * includes them. For an ordinary task, the looping test picks a pair of predicates and the event
 * answer picks one of that pair.
 */
#include "Quillmoor/Gameplay/Tasks/TaskDataExtensions.h"

#include "Quillmoor/Events/IEventsController.h"
#include "Quillmoor/Gameplay/Tasks/TaskData.h"

namespace Tarnwick::Quillmoor::Gameplay::Tasks {

namespace {

// Any behaviour other than Default counts as looping. With Default the inner test is false, so the
// result is true only when looping is false.
bool IsOrdinary(const TaskData& task, bool looping) {
    return task.ChainType == TaskChainType::Task && (task.TaskBehaviour != TaskBehaviour::Default) == looping;
}

}  // namespace

// The ordinary test runs first, so events are not asked about looping tasks here.
bool TaskDataExtensions::IsMainTask(const TaskData& task, const Events::IEventsController& events) {
    return IsOrdinary(task, false) && !events.IsTaskPartOfActiveEvents(task);
}

bool TaskDataExtensions::IsEventTask(const TaskData& task, const Events::IEventsController& events) {
    return IsOrdinary(task, false) && events.IsTaskPartOfActiveEvents(task);
}

bool TaskDataExtensions::IsNonDefaultMainTask(const TaskData& task, const Events::IEventsController& events) {
    return IsOrdinary(task, true) && !events.IsTaskPartOfActiveEvents(task);
}

bool TaskDataExtensions::IsNonDefaultEventTask(const TaskData& task,
                                               const Events::IEventsController& events) {
    return IsOrdinary(task, true) && events.IsTaskPartOfActiveEvents(task);
}

// Daily and shipment tasks are told by chain type alone, whatever their behaviour or events.
bool TaskDataExtensions::IsDailyTask(const TaskData& task) {
    return task.ChainType == TaskChainType::Daily;
}

bool TaskDataExtensions::IsShipmentTask(const TaskData& task) {
    return task.ChainType == TaskChainType::Shipment;
}

}  // namespace Tarnwick::Quillmoor::Gameplay::Tasks
