/*
 * Ties together three records of an event under one identifier: its configured row, the scheduled
 * event from the events service and the saved event. Public lookups read these records; StartEvent
 * and CompleteEvent change the save and send signals. Initialize fills the schedule and makes the
 * subscriptions that Dispose undoes, so the two frame the controller's working life. Between them,
 * idle passes start events and the private waits finish them.
 */
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/CancellationTokenSource.h"
#include "Platform/Async/Task.h"
#include "Platform/Core/Event.h"
#include "Platform/Core/IDisposable.h"
#include "Platform/Di/Inject.h"
#include "Platform/Di/Interfaces.h"
#include "Quillmoor/ApplicationFlow/IApplicationFlowIdleHandler.h"
#include "Quillmoor/Events/IEventsController.h"

namespace Platform::Di {
class SignalBus;
}
namespace Tarnwick::Time {
class ITimeController;
}
namespace Tarnwick::Quillmoor::ApplicationFlow {
class IApplicationFlowController;
}
namespace Tarnwick::Quillmoor::GameSave {
class IGameSaveController;
}
namespace Tarnwick::Quillmoor::Gameplay::Tasks {
class ITaskController;
class ITaskManager;
class ITaskSettingsAggregate;
}  // namespace Tarnwick::Quillmoor::Gameplay::Tasks
namespace Tarnwick::Quillmoor::PlayerLevel {
class IPlayerLevelAggregate;
}
namespace Tarnwick::Quillmoor::PlayerLoop {
class IApplicationPauseChangedEngineEventMediator;
}

namespace Tarnwick::Quillmoor::Events {

// A forward declaration is enough here, as it is for the services above, because the header names
// them only as template arguments and in shared pointers.
class IEventsService;

// Runs the schedule: at start-up the saved windows follow the table, saved events past their end are
// completed and the others resumed; new events start at idle points; each running event's end is waited
// for on the frame loop, and the waits are armed again when the game comes back from the background.
// Main thread only.
class EventsController final : public IEventsController,
                               public ApplicationFlow::IApplicationFlowIdleHandler,
                               public Platform::IDisposable,
                               public std::enable_shared_from_this<EventsController> {
public:
    using Interfaces =
        Platform::Di::Interfaces<IEventsController, ApplicationFlow::IApplicationFlowIdleHandler>;
    using Rows = std::vector<std::shared_ptr<const IEventConfig>>;
    // The neighbours that a bare context may lack are optional: without them there are no idle points, no
    // resumption and no task clean-up, but the schedule and the save still hold.
    using Inject =
        Platform::Di::Inject<Platform::Di::SignalBus,
                             Platform::Di::Optional<PlayerLevel::IPlayerLevelAggregate>,
                             GameSave::IGameSaveController, Tarnwick::Time::ITimeController, IEventsService,
                             Platform::Di::Optional<Platform::Async::CancellationToken>, Rows,
                             Platform::Di::Optional<ApplicationFlow::IApplicationFlowController>,
                             Platform::Di::Optional<PlayerLoop::IApplicationPauseChangedEngineEventMediator>,
                             Platform::Di::Optional<Gameplay::Tasks::ITaskController>,
                             Platform::Di::Optional<Gameplay::Tasks::ITaskManager>,
                             Platform::Di::Optional<Gameplay::Tasks::ITaskSettingsAggregate>>;

    // Argument order matches the Inject list above; the two have to be changed together. The
    // arguments marked optional there may be null, and so may the row list, but the other services
    // are used without a check.
    EventsController(std::shared_ptr<Platform::Di::SignalBus> signalBus,
                     std::shared_ptr<PlayerLevel::IPlayerLevelAggregate> playerLevelAggregate,
                     std::shared_ptr<GameSave::IGameSaveController> gameSaveController,
                     std::shared_ptr<Tarnwick::Time::ITimeController> timeController,
                     std::shared_ptr<IEventsService> eventsService,
                     std::shared_ptr<Platform::Async::CancellationToken> contextToken,
                     std::shared_ptr<Rows> eventConfigs,
                     std::shared_ptr<ApplicationFlow::IApplicationFlowController> applicationFlowController,
                     std::shared_ptr<PlayerLoop::IApplicationPauseChangedEngineEventMediator> pauseMediator,
                     std::shared_ptr<Gameplay::Tasks::ITaskController> taskController,
                     std::shared_ptr<Gameplay::Tasks::ITaskManager> taskManager,
                     std::shared_ptr<Gameplay::Tasks::ITaskSettingsAggregate> taskSettingsAggregate);
    // Does not unregister anything: that is left to Dispose, because shared_from_this can no
    // longer be used once destruction has begun.
    ~EventsController() override;
    // Waits and the idle registration refer to this one object, so it must not be copied.
    EventsController(const EventsController&) = delete;
    EventsController& operator=(const EventsController&) = delete;

    // Call once the controller is held by a shared_ptr and before relying on GetEvent or
    // GetAllEvents, which give nothing until then.
    void Initialize() override;
    // Starts the event at once if it has both a schedule and a row; whether it is due is for the
    // caller to decide.
    void StartEvent(std::string_view identifier) override;
    // Ends the event in the save whether or not its time is up. The completion signal also needs a
    // row and a saved event.
    void CompleteEvent(std::string_view identifier) override;
    // A snapshot of the save's running list, so it does not follow later changes.
    [[nodiscard]] std::vector<EventPtr> GetActiveEvents() const override;
    [[nodiscard]] Tarnwick::Common::Option<std::shared_ptr<const IEventConfig>> GetConfig(
        std::string_view identifier) const override;
    [[nodiscard]] Tarnwick::Common::Option<EventPtr> GetActiveEvent(
        std::string_view identifier) const override;
    [[nodiscard]] bool IsTaskPartOfActiveEvents(const Gameplay::Tasks::TaskData& task) const override;
    // Looks in the schedule built by Initialize, not in the save: a result does not mean that the
    // event has started.
    [[nodiscard]] Tarnwick::Common::Option<EventPtr> GetEvent(std::string_view identifier) const override;
    [[nodiscard]] std::vector<EventPtr> GetAllEvents() const override;

    [[nodiscard]] std::vector<EventPtr> GetPastEvents() const;
    [[nodiscard]] Tarnwick::Common::Option<EventPtr> GetPastEvent(std::string_view identifier) const;
    // The first saved event of the identifier, running ones first.
    [[nodiscard]] Tarnwick::Common::Option<EventPtr> GetEventSave(std::string_view identifier) const;
    // True once the event is in the save as running or past, which keeps StartPendingEvents from
    // starting it a second time.
    [[nodiscard]] bool IsEventActiveOrCompleted(std::string_view identifier) const;
    [[nodiscard]] bool IsEventLevelRequirementReached(std::string_view identifier) const;
    // False for an identifier without a schedule, so false does not prove that the event is still
    // within its window.
    [[nodiscard]] bool ShouldEndEvent(std::string_view identifier) const;
    // Checks only that the event is not running and that its start has come. The end, earlier
    // completion and level are tested separately in StartPendingEvents.
    [[nodiscard]] bool ShouldStartEvent(const GameSave::Events::IReadOnlyEventSave& event) const;

    // Starts every pending event whose time has come; never holds up the rest of the idle pass.
    Platform::Async::Task<> Handle(Platform::Async::CancellationToken ct) override;
    void Dispose() override;

private:
    void StartPendingEvents();
    void ContinueEvent(std::string_view identifier);
    // Safe to call again for an identifier that is already waiting; the newer call takes over.
    void ScheduleCompletion(const std::string& identifier, Platform::Async::CancellationToken ct);
    // Holds the controller weakly, so a pending wait does not prolong its life.
    static Platform::Async::Task<> WaitForEnd(
        std::weak_ptr<EventsController> weakSelf, std::string identifier,
        std::shared_ptr<Platform::Async::CancellationTokenSource> source);
    void HandleApplicationPauseChanged(bool paused);
    void RemoveTasksOfInactiveEvents();
    [[nodiscard]] std::vector<EventPtr> SavedEvents(bool running) const;

    std::shared_ptr<Platform::Di::SignalBus> signalBus_;
    std::shared_ptr<PlayerLevel::IPlayerLevelAggregate> playerLevelAggregate_;
    std::shared_ptr<GameSave::IGameSaveController> gameSaveController_;
    std::shared_ptr<Tarnwick::Time::ITimeController> timeController_;
    std::shared_ptr<IEventsService> eventsService_;
    // Parent of the tokens that the waits use; a default token if the context supplied none.
    Platform::Async::CancellationToken contextToken_;
    // Never null after construction, though single rows in it may be.
    std::shared_ptr<Rows> eventConfigs_;
    std::shared_ptr<ApplicationFlow::IApplicationFlowController> applicationFlowController_;
    std::shared_ptr<PlayerLoop::IApplicationPauseChangedEngineEventMediator> pauseMediator_;
    std::shared_ptr<Gameplay::Tasks::ITaskController> taskController_;
    std::shared_ptr<Gameplay::Tasks::ITaskManager> taskManager_;
    std::shared_ptr<Gameplay::Tasks::ITaskSettingsAggregate> taskSettingsAggregate_;

    // Table order is kept beside the map: the schedule is walked in it.
    std::map<std::string, EventPtr, std::less<>> allEvents_;
    std::vector<EventPtr> allEventsInOrder_;
    // One entry per armed wait, keyed by identifier. A wait that runs to its end removes its own
    // entry; a replaced one leaves the entry to its successor. The return from the background uses
    // these keys to know what to arm again.
    std::map<std::string, std::shared_ptr<Platform::Async::CancellationTokenSource>, std::less<>>
        scheduledCompletionCTS_;
    Platform::Subscription pauseSubscription_;
    // True between registering with the application flow and Dispose, so that the two calls stay
    // paired.
    bool registeredIdleHandler_ = false;
};

}  // namespace Tarnwick::Quillmoor::Events
