#pragma once

#include <string>

#include "Platform/Core/IDisposable.h"
#include "Platform/Core/Subscription.h"
#include "Platform/Di/IInitializable.h"
#include "Platform/Di/Inject.h"
#include "Platform/Di/Lazy.h"

namespace Tarnwick::Quillmoor::GameSave {
class IGameSaveController;
}

namespace Tarnwick::Quillmoor::Events {

class IEventsController;
class IEventsService;

// The automation command "dump-events [FILE]": {"events": [{"identifier", "start", "end" (ISO, no zone),
// "state": "scheduled", "running" or "ended"}] in table order, "leftOut": [{"identifier", "reason"}] for
// the rows that are not scheduled}.
class EventsDumpCommand final : public Platform::Di::IInitializable, public Platform::IDisposable {
public:
    using Inject =
        Platform::Di::Inject<Platform::Di::Lazy<IEventsService>, Platform::Di::Lazy<IEventsController>,
                             Platform::Di::Lazy<GameSave::IGameSaveController>>;

    static constexpr const char* CommandName = "dump-events";

    EventsDumpCommand(Platform::Di::Lazy<IEventsService> eventsService,
                      Platform::Di::Lazy<IEventsController> eventsController,
                      Platform::Di::Lazy<GameSave::IGameSaveController> gameSaveController);
    ~EventsDumpCommand() override;
    EventsDumpCommand(const EventsDumpCommand&) = delete;
    EventsDumpCommand& operator=(const EventsDumpCommand&) = delete;

    void Initialize() override;
    void Dispose() override;

    [[nodiscard]] std::string ToJson() const;

private:
    Platform::Di::Lazy<IEventsService> eventsService_;
    Platform::Di::Lazy<IEventsController> eventsController_;
    Platform::Di::Lazy<GameSave::IGameSaveController> gameSaveController_;
    Platform::Subscription registration_;
};

}  // namespace Tarnwick::Quillmoor::Events
