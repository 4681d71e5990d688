#pragma once

namespace Tarnwick::Quillmoor::Events {

// What one live event does in the game when the schedule starts, resumes or ends it.
class IEventRunner {
public:
    virtual ~IEventRunner() = default;

    virtual void HandleEventStarted() = 0;
    // The event was running when the game started again.
    virtual void HandleEventContinued() = 0;
    virtual void HandleEventCompleted() = 0;

protected:
    IEventRunner() = default;
    IEventRunner(const IEventRunner&) = default;
    IEventRunner& operator=(const IEventRunner&) = default;
};

}  // namespace Tarnwick::Quillmoor::Events
