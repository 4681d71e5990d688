#pragma once

#include <memory>
#include <vector>

namespace Tarnwick::Quillmoor::GameSave::Events {
class EventSave;
}

namespace Tarnwick::Quillmoor::Gameplay::Tasks {
class TaskData;
}

namespace Tarnwick::Quillmoor::Events {

// The live events running now.
class IEventsController {
public:
    virtual ~IEventsController() = default;

    // Starts the events of the save and the schedule, once the game's board and tasks are loaded.
    virtual void Initialize() = 0;
    [[nodiscard]] virtual std::vector<std::shared_ptr<const GameSave::Events::EventSave>> GetActiveEvents()
        const = 0;
    // Whether the task's chain belongs to any configured event, running or not.
    [[nodiscard]] virtual bool IsTaskPartOfActiveEvents(const Gameplay::Tasks::TaskData& task) const = 0;

protected:
    IEventsController() = default;
    IEventsController(const IEventsController&) = default;
    IEventsController& operator=(const IEventsController&) = default;
};

}  // namespace Tarnwick::Quillmoor::Events
