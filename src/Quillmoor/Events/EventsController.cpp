/*
 * Moves events from not started, through running, to past, with the save as the record of where
 * they stand. Initialize loads the schedule, refreshes the save, then completes or resumes what
 * was running; idle passes call Handle, which starts events that are due. Starting or resuming
 * arms a wait through ScheduleCompletion, and WaitForEnd calls CompleteEvent when the end comes.
 * Rows, scheduled events and saved events are separate collections joined by identifier, so a
 * lookup in one may fail while another succeeds. Initialize has to run first, because StartEvent
 * and the waits read the schedule it fills.
 */
#include "Quillmoor/Events/EventsController.h"

#include <algorithm>
#include <set>
#include <utility>

#include "Common/Logging/TWDebug.h"
#include "Platform/Async/Delay.h"
#include "Platform/Async/Forget.h"
#include "Platform/Async/SuppressCancellationThrow.h"
#include "Platform/Di/SignalBus.h"
#include "Quillmoor/ApplicationFlow/IApplicationFlowController.h"
#include "Quillmoor/Events/EventCompleted.h"
#include "Quillmoor/Events/EventConfigExtensions.h"
#include "Quillmoor/Events/EventContinued.h"
#include "Quillmoor/Events/EventStarted.h"
#include "Quillmoor/Events/IEventConfig.h"
#include "Quillmoor/Events/IEventTasksConfigAttribute.h"
#include "Quillmoor/Events/IEventTriggerConfigAttribute.h"
#include "Quillmoor/Events/IEventsService.h"
#include "Quillmoor/GameSave/Commands/Events/CompleteEventCommand.h"
#include "Quillmoor/GameSave/Commands/Events/RefreshEventCommand.h"
#include "Quillmoor/GameSave/Commands/Events/StartEventCommand.h"
#include "Quillmoor/GameSave/Events/EventSave.h"
#include "Quillmoor/GameSave/Events/IReadOnlyEventsSave.h"
#include "Quillmoor/GameSave/IGameSaveController.h"
#include "Quillmoor/GameSave/IReadOnlyPlayerSave.h"
#include "Quillmoor/Gameplay/Tasks/ITaskController.h"
#include "Quillmoor/Gameplay/Tasks/ITaskManager.h"
#include "Quillmoor/Gameplay/Tasks/ITaskSettingsAggregate.h"
#include "Quillmoor/Gameplay/Tasks/TaskData.h"
#include "Quillmoor/PlayerLevel/IPlayerLevelAggregate.h"
#include "Quillmoor/PlayerLoop/IApplicationPauseChangedEngineEventMediator.h"
#include "Quillmoor/Time/ITimeController.h"

namespace Tarnwick::Quillmoor::Events {

namespace {

using Tarnwick::Common::Option;
using EventPtr = IEventsController::EventPtr;
namespace SaveCommands = GameSave::General::Commands::Events;

// With duplicates the earliest entry wins. The list must hold no null pointers, as they are
// dereferenced without a check.
Option<EventPtr> FirstWithIdentifier(const std::vector<EventPtr>& events, std::string_view identifier) {
    const auto found = std::find_if(events.begin(), events.end(), [identifier](const EventPtr& event) {
        return event->Identifier() == identifier;
    });
    return found == events.end() ? Option<EventPtr>() : Option<EventPtr>(*found);
}

// A row without a tasks block has no chains, so the answer is false. Names must match exactly,
// including case.
bool HasChain(const IEventConfig& row, const std::string& chain) {
    return row.Tasks().Exists([&chain](const std::shared_ptr<const IEventTasksConfigAttribute>& tasks) {
        const auto& chains = tasks->TaskChains();
        return std::any_of(chains.begin(), chains.end(),
                           [&chain](const auto& entry) { return entry.Identifier == chain; });
    });
}

}  // namespace

// A missing context token becomes a default one, and missing rows become an empty list. The second
// matters to the lookups below, which dereference eventConfigs_ without checking it.
EventsController::EventsController(
    std::shared_ptr<Platform::Di::SignalBus> signalBus,
    std::shared_ptr<PlayerLevel::IPlayerLevelAggregate> playerLevelAggregate,
    std::shared_ptr<GameSave::IGameSaveController> gameSaveController,
    std::shared_ptr<Tarnwick::Time::ITimeController> timeController,
    std::shared_ptr<IEventsService> eventsService,
    std::shared_ptr<Platform::Async::CancellationToken> contextToken, std::shared_ptr<Rows> eventConfigs,
    std::shared_ptr<ApplicationFlow::IApplicationFlowController> applicationFlowController,
    std::shared_ptr<PlayerLoop::IApplicationPauseChangedEngineEventMediator> pauseMediator,
    std::shared_ptr<Gameplay::Tasks::ITaskController> taskController,
    std::shared_ptr<Gameplay::Tasks::ITaskManager> taskManager,
    std::shared_ptr<Gameplay::Tasks::ITaskSettingsAggregate> taskSettingsAggregate)
    : signalBus_(std::move(signalBus)),
      playerLevelAggregate_(std::move(playerLevelAggregate)),
      gameSaveController_(std::move(gameSaveController)),
      timeController_(std::move(timeController)),
      eventsService_(std::move(eventsService)),
      contextToken_(contextToken ? *contextToken : Platform::Async::CancellationToken()),
      eventConfigs_(eventConfigs ? std::move(eventConfigs) : std::make_shared<Rows>()),
      applicationFlowController_(std::move(applicationFlowController)),
      pauseMediator_(std::move(pauseMediator)),
      taskController_(std::move(taskController)),
      taskManager_(std::move(taskManager)),
      taskSettingsAggregate_(std::move(taskSettingsAggregate)) {}

EventsController::~EventsController() = default;

// The controller must already be owned by a shared_ptr, or shared_from_this throws. The steps
// depend on their order: the schedule is filled before the save is refreshed from it, and both
// come before the running events are judged.
void EventsController::Initialize() {
    // The flag keeps a second Initialize from registering the handler twice and tells Dispose
    // whether there is anything to undo.
    if (applicationFlowController_ && !registeredIdleHandler_) {
        applicationFlowController_->RegisterIdleHandler(shared_from_this());
        registeredIdleHandler_ = true;
    }
    if (pauseMediator_) {
        // The callback holds a bare this, so the subscription must end before the controller does;
        // Dispose ends it.
        pauseSubscription_ = pauseMediator_->OnApplicationPauseChanged().Subscribe(
            [this](bool paused) { HandleApplicationPauseChanged(paused); });
    }

    allEvents_.clear();
    allEventsInOrder_.clear();
    // If the service lists an identifier twice, emplace refuses the second, and only the first
    // enters the map and the ordered list. The two therefore hold the same events.
    for (const auto& event : eventsService_->GetEvents()) {
        if (allEvents_.emplace(event->Identifier(), event).second) {
            allEventsInOrder_.push_back(event);
        }
    }

    for (const auto& event : allEventsInOrder_) {
        SaveCommands::RefreshEventCommand refresh(event->Identifier(), *event);
        gameSaveController_->ModifySave(refresh, true);
    }

    // Identifiers are copied out first because CompleteEvent changes the saved lists while this
    // work goes on.
    std::vector<std::string> running;
    for (const auto& event : GetActiveEvents()) {
        running.push_back(event->Identifier());
    }
    for (const auto& identifier : running) {
        if (ShouldEndEvent(identifier)) {
            // The end passed while the game was not running, so the event is completed now,
            // without being resumed first.
            CompleteEvent(identifier);
        } else if (GetConfig(identifier).HasValue() && !GetEvent(identifier).HasValue()) {
            // Its row can no longer be scheduled (no trigger, or times the clock cannot hold): resumed it
            // would run at every start and never end.
            TWDebug::LogWarning("The running event \"" + identifier +
                                "\" has no schedule in EventsConfig any more; it is ended");
            CompleteEvent(identifier);
        } else {
            // A saved event with neither a row nor a schedule also arrives here; ContinueEvent
            // finds no row and leaves it as it is.
            ContinueEvent(identifier);
        }
    }

    RemoveTasksOfInactiveEvents();
}

// The work is done before the method returns, which is why the task is already complete and the
// token is not needed.
Platform::Async::Task<> EventsController::Handle(Platform::Async::CancellationToken /*ct*/) {
    StartPendingEvents();
    return Platform::Async::Task<>::CompletedTask();
}

// May be called twice: the flag is cleared before unregistering, so the second call skips that
// step. It must run while a shared_ptr still owns the controller, which rules out calling it from
// the destructor.
void EventsController::Dispose() {
    pauseSubscription_.Dispose();
    if (registeredIdleHandler_ && applicationFlowController_) {
        registeredIdleHandler_ = false;
        applicationFlowController_->UnRegisterIdleHandler(shared_from_this());
    }
}

// Starts an event when it is inside its window, is not in the save as running or past, and the
// player's level is high enough. The window includes its start but not its end: for 10:00 to
// 12:00, a pass at 10:00 starts the event and one at 12:00 does not.
void EventsController::StartPendingEvents() {
    for (const auto& event : GetAllEvents()) {
        const std::string& identifier = event->Identifier();
        if (!ShouldEndEvent(identifier) && !IsEventActiveOrCompleted(identifier) &&
            IsEventLevelRequirementReached(identifier) && ShouldStartEvent(*event)) {
            StartEvent(identifier);
        }
    }
}

// Does not check time, level or earlier runs; StartPendingEvents does that before calling. An
// identifier that lacks a scheduled event or a row is ignored.
void EventsController::StartEvent(std::string_view identifier) {
    const auto event = GetEvent(identifier).GetOrElse(nullptr);
    const auto config = GetConfig(identifier).GetOrElse(nullptr);
    if (!event || !config) {
        return;
    }
    SaveCommands::StartEventCommand start(*event);
    gameSaveController_->ModifySave(start, true);
    // The save has to list the event as active before this call, since WaitForEnd completes only
    // what it finds active.
    ScheduleCompletion(event->Identifier(), contextToken_);
    signalBus_->Fire(EventStarted(event, config));
}

// Resumes an event that the save already holds, so unlike StartEvent it writes nothing. Without a
// row or a saved event nothing is signalled or armed.
void EventsController::ContinueEvent(std::string_view identifier) {
    const auto config = GetConfig(identifier).GetOrElse(nullptr);
    const auto saved = GetEventSave(identifier).GetOrElse(nullptr);
    if (!config || !saved) {
        return;
    }
    // Signalled before the wait is armed, so listeners hear of the resumption before a completion
    // that the wait brings.
    signalBus_->Fire(EventContinued(saved, config));
    ScheduleCompletion(std::string(identifier), contextToken_);
}

// The save is changed first and read back afterwards, so the signal carries the event as the save
// holds it after completion. An event whose row is gone is still completed in the save, but no
// signal is fired for it.
void EventsController::CompleteEvent(std::string_view identifier) {
    SaveCommands::CompleteEventCommand complete{std::string(identifier)};
    gameSaveController_->ModifySave(complete, true);
    const auto config = GetConfig(identifier).GetOrElse(nullptr);
    const auto saved = GetEventSave(identifier).GetOrElse(nullptr);
    if (config && saved) {
        signalBus_->Fire(EventCompleted(saved, config));
    }
}

// Keeps one current wait per identifier: an earlier one is cancelled and replaced. The new source
// is linked to ct, so cancelling the context ends the wait as well.
void EventsController::ScheduleCompletion(const std::string& identifier,
                                          Platform::Async::CancellationToken ct) {
    if (const auto pending = scheduledCompletionCTS_.find(identifier);
        pending != scheduledCompletionCTS_.end()) {
        // Its wait ends quietly; the entry goes to the wait that replaces it.
        const auto previous = pending->second;
        previous->Cancel();
        previous->Dispose();
    }
    auto source = std::make_shared<Platform::Async::CancellationTokenSource>(
        Platform::Async::CancellationTokenSource::CreateLinkedTokenSource(ct));
    // Stored before the wait starts, because WaitForEnd compares this entry with its own source
    // when it cleans up.
    scheduledCompletionCTS_[identifier] = source;
    Platform::Async::Forget(WaitForEnd(weak_from_this(), identifier, std::move(source)));
}

// Static and given its arguments by value, so the coroutine owns what it needs and does not keep
// the controller alive. The end is taken from the schedule, not from the saved copy. With an end
// at 12:00:00 and a clock at 11:59:30 it waits 30 seconds; at 12:00:05 the remainder is minus 5
// seconds, so the delay is skipped and the event completes at once.
Platform::Async::Task<> EventsController::WaitForEnd(
    std::weak_ptr<EventsController> weakSelf, std::string identifier,
    std::shared_ptr<Platform::Async::CancellationTokenSource> source) {
    bool complete = false;
    Platform::TimeSpan remaining;
    if (const auto self = weakSelf.lock()) {
        const auto scheduled = self->GetEvent(identifier).GetOrElse(nullptr);
        // If the event is not scheduled or no longer active, complete stays false: there is no
        // delay and no completion, only the clean-up at the end.
        if (scheduled && self->GetActiveEvent(identifier).HasValue()) {
            complete = true;
            remaining = scheduled->EndTime() - self->timeController_->CurrentUtc();
        }
    } else {
        co_return;
    }
    // Nothing of the controller is held while waiting.
    if (complete && remaining.TotalMilliseconds() > 0) {
        const bool canceled = co_await Platform::Async::SuppressCancellationThrow(
            Platform::Async::Delay(remaining, source->Token(), Platform::Async::DelayType::Realtime));
        // A cancelled wait leaves the map alone, as the entry may already belong to its successor.
        if (canceled) {
            co_return;
        }
    }
    // The controller may have gone during the delay, so it is locked again. If it has, only the
    // source is left to dispose of.
    if (const auto self = weakSelf.lock()) {
        if (complete) {
            self->CompleteEvent(identifier);
        }
        const auto entry = self->scheduledCompletionCTS_.find(identifier);
        // Completing the event runs listeners, which may have armed a new wait under the same
        // identifier. Comparing sources makes sure that only this wait's own entry is erased.
        if (entry != self->scheduledCompletionCTS_.end() && entry->second == source) {
            self->scheduledCompletionCTS_.erase(entry);
        }
    }
    source->Dispose();
}

// Acts on the return to the foreground only. Arming again measures the remainder afresh: a wait
// set with 60 minutes left, after 45 minutes away, becomes one of 15.
void EventsController::HandleApplicationPauseChanged(bool paused) {
    if (paused) {
        return;
    }
    // ScheduleCompletion replaces entries and a finished wait erases its own, so the map must not
    // be walked while that happens; the keys are copied first.
    std::vector<std::string> pending;
    for (const auto& [identifier, source] : scheduledCompletionCTS_) {
        pending.push_back(identifier);
    }
    for (const auto& identifier : pending) {
        ScheduleCompletion(identifier, contextToken_);
    }
}

// Removes active tasks whose chain belongs to a row outside its window, unless a row inside its
// window lists the same chain. Rows are sorted into the two groups before anything is removed,
// because that exception needs the complete list of running rows.
void EventsController::RemoveTasksOfInactiveEvents() {
    const Platform::DateTime now = timeController_->CurrentUtc();
    std::vector<std::shared_ptr<const IEventConfig>> runningRows;
    std::vector<std::shared_ptr<const IEventConfig>> inactiveRows;
    std::set<std::string, std::less<>> seen;
    for (const auto& row : *eventConfigs_) {
        // Null rows are skipped, and of rows that share an identifier only the first counts, as in
        // GetConfig.
        if (!row || !seen.insert(row->Identifier()).second) {
            continue;
        }
        const auto trigger = row->Trigger().GetOrElse(nullptr);
        // Without usable times a row cannot be called running or inactive, so it neither removes
        // tasks nor protects them.
        if (!trigger || !EventConfigExtensions::IsWithinClockRange(*trigger)) {
            continue;
        }
        const auto start = trigger->StartTime();
        const auto end = trigger->EndTime();
        if (start.Exists([now](auto time) { return time < now; }) &&
            end.Exists([now](auto time) { return time > now; })) {
            // Both comparisons are strict. At 12:00 a row for 11:00 to 13:00 is running, while
            // rows for 10:00 to 11:00 and 13:00 to 14:00 are inactive. A row that starts or ends
            // exactly at 12:00 may land in neither group.
            runningRows.push_back(row);
        } else if (start.Exists([now](auto time) { return time > now; }) ||
                   end.Exists([now](auto time) { return time < now; })) {
            inactiveRows.push_back(row);
        }
    }
    if (inactiveRows.empty() || !taskController_ || !taskSettingsAggregate_ || !taskManager_) {
        return;
    }
    for (const auto& row : inactiveRows) {
        for (const auto& taskId : taskController_->GetActiveTasks()) {
            const auto task = taskSettingsAggregate_->GetTaskConfig(taskId).GetOrElse(nullptr);
            // A task without a configuration is kept, since its chain cannot be known.
            if (!task || !HasChain(*row, task->Type())) {
                continue;
            }
            // If an ended row and a running row both list a chain, its tasks are still in use and
            // stay.
            const bool keptByRunningRow =
                std::any_of(runningRows.begin(), runningRows.end(),
                            [&task](const auto& running) { return HasChain(*running, task->Type()); });
            if (!keptByRunningRow) {
                taskManager_->RemoveTask(taskId);
            }
        }
    }
}

// Builds a new vector on each call, so callers can change the save while walking the result.
// Without a save, or without an events part in it, the vector is empty.
std::vector<EventPtr> EventsController::SavedEvents(bool running) const {
    std::vector<EventPtr> events;
    const auto save = gameSaveController_ ? gameSaveController_->GetReadOnlySave() : nullptr;
    if (!save) {
        return events;
    }
    save->EventsSave().MatchSome([&](const auto& eventsSave) {
        const auto list = running ? eventsSave->ActiveEvents() : eventsSave->PastEvents();
        for (std::size_t i = 0; i < list.Count(); ++i) {
            events.push_back(list.At(i));
        }
    });
    return events;
}

std::vector<EventPtr> EventsController::GetActiveEvents() const {
    return SavedEvents(true);
}

std::vector<EventPtr> EventsController::GetPastEvents() const {
    return SavedEvents(false);
}

// The first row with the identifier wins, and null rows are passed over.
Option<std::shared_ptr<const IEventConfig>> EventsController::GetConfig(std::string_view identifier) const {
    const auto found =
        std::find_if(eventConfigs_->begin(), eventConfigs_->end(),
                     [identifier](const auto& row) { return row && row->Identifier() == identifier; });
    return found == eventConfigs_->end() ? Option<std::shared_ptr<const IEventConfig>>()
                                         : Option<std::shared_ptr<const IEventConfig>>(*found);
}

Option<EventPtr> EventsController::GetActiveEvent(std::string_view identifier) const {
    return FirstWithIdentifier(GetActiveEvents(), identifier);
}

Option<EventPtr> EventsController::GetPastEvent(std::string_view identifier) const {
    return FirstWithIdentifier(GetPastEvents(), identifier);
}

// Falls back to past events only when no running one matches, so a running event hides a past one
// of the same identifier.
Option<EventPtr> EventsController::GetEventSave(std::string_view identifier) const {
    auto running = GetActiveEvent(identifier);
    return running.HasValue() ? running : GetPastEvent(identifier);
}

bool EventsController::IsTaskPartOfActiveEvents(const Gameplay::Tasks::TaskData& task) const {
    return std::any_of(eventConfigs_->begin(), eventConfigs_->end(), [&task](const auto& row) {
        return row && EventConfigExtensions::IsTaskPartOfEvent(*row, task);
    });
}

Option<EventPtr> EventsController::GetEvent(std::string_view identifier) const {
    const auto found = allEvents_.find(identifier);
    return found == allEvents_.end() ? Option<EventPtr>() : Option<EventPtr>(found->second);
}

std::vector<EventPtr> EventsController::GetAllEvents() const {
    return allEventsInOrder_;
}

bool EventsController::IsEventActiveOrCompleted(std::string_view identifier) const {
    return GetEventSave(identifier).HasValue();
}

// Answers false, which blocks the start, if the row, its trigger or the level service is missing.
bool EventsController::IsEventLevelRequirementReached(std::string_view identifier) const {
    return GetConfig(identifier).Exists([this](const std::shared_ptr<const IEventConfig>& row) {
        return row->Trigger().Exists([this](
                                         const std::shared_ptr<const IEventTriggerConfigAttribute>& trigger) {
            return playerLevelAggregate_ && playerLevelAggregate_->PlayerLevel() >= trigger->RequiredLevel();
        });
    });
}

// The end itself counts as over. An event that is not in the schedule gives false, which is why
// Initialize tests for that case separately.
bool EventsController::ShouldEndEvent(std::string_view identifier) const {
    return GetEvent(identifier).Exists([this](const EventPtr& event) {
        return event->EndTime() <= timeController_->CurrentUtc();
    });
}

bool EventsController::ShouldStartEvent(const GameSave::Events::IReadOnlyEventSave& event) const {
    return !GetActiveEvent(event.Identifier()).HasValue() &&
           event.StartTime() <= timeController_->CurrentUtc();
}

}  // namespace Tarnwick::Quillmoor::Events
