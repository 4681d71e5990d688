#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "Common/Option/Option.h"

namespace Tarnwick::Quillmoor::GameSave::Events {
class IReadOnlyEventSave;
}

namespace Tarnwick::Quillmoor::Gameplay::Tasks {
class TaskData;
}

namespace Tarnwick::Quillmoor::Events {

class IEventConfig;

// When each configured live event runs: starts, resumes and ends them, and answers what runs.
class IEventsController {
public:
    using EventPtr = std::shared_ptr<const GameSave::Events::IReadOnlyEventSave>;

    virtual ~IEventsController() = default;

    // Brings the save in line with the table and resumes or ends the saved events, once the game's board
    // and tasks are loaded.
    virtual void Initialize() = 0;
    virtual void StartEvent(std::string_view identifier) = 0;
    virtual void CompleteEvent(std::string_view identifier) = 0;
    // The saved running events, in the order they started.
    [[nodiscard]] virtual std::vector<EventPtr> GetActiveEvents() const = 0;
    [[nodiscard]] virtual Tarnwick::Common::Option<std::shared_ptr<const IEventConfig>> GetConfig(
        std::string_view identifier) const = 0;
    [[nodiscard]] virtual Tarnwick::Common::Option<EventPtr> GetActiveEvent(
        std::string_view identifier) const = 0;
    // Whether the task's chain belongs to any configured event, running or not.
    [[nodiscard]] virtual bool IsTaskPartOfActiveEvents(const Gameplay::Tasks::TaskData& task) const = 0;
    // The scheduled window of the event.
    [[nodiscard]] virtual Tarnwick::Common::Option<EventPtr> GetEvent(std::string_view identifier) const = 0;
    // Every scheduled event, in table order.
    [[nodiscard]] virtual std::vector<EventPtr> GetAllEvents() const = 0;

protected:
    IEventsController() = default;
    IEventsController(const IEventsController&) = default;
    IEventsController& operator=(const IEventsController&) = default;
};

}  // namespace Tarnwick::Quillmoor::Events
