#pragma once

namespace Tarnwick::Quillmoor::Events {
class IEventsController;
}

namespace Tarnwick::Quillmoor::Gameplay::Tasks {

class TaskData;

// A task's kind, as the item-drop filters tell tasks apart. Only ordinary chains (`ChainType` `Task`) are
// main or event tasks; the events are asked only about those.
class TaskDataExtensions {
public:
    TaskDataExtensions() = delete;

    // Ordinary, not looping, and outside every event.
    [[nodiscard]] static bool IsMainTask(const TaskData& task, const Events::IEventsController& events);
    // Ordinary, not looping, and a chain of an event.
    [[nodiscard]] static bool IsEventTask(const TaskData& task, const Events::IEventsController& events);
    // Ordinary, looping, and outside every event.
    [[nodiscard]] static bool IsNonDefaultMainTask(const TaskData& task,
                                                   const Events::IEventsController& events);
    // Ordinary, looping, and a chain of an event.
    [[nodiscard]] static bool IsNonDefaultEventTask(const TaskData& task,
                                                    const Events::IEventsController& events);
    [[nodiscard]] static bool IsDailyTask(const TaskData& task);
    [[nodiscard]] static bool IsShipmentTask(const TaskData& task);
};

}  // namespace Tarnwick::Quillmoor::Gameplay::Tasks
