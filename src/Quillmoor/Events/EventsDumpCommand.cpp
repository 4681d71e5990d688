/*
 * Answers the automation's dump command with JSON built afresh on each request. Initialize
 * registers a handler that calls ToJson, and the registration is held until Dispose, which the
 * destructor also runs. ToJson joins three sources: the service gives the scheduled and the
 * left-out rows, the controller tells which events are active, and the save tells which are past.
 * All three are Lazy and are asked for their value only in ToJson, so constructing the command
 * does not need them.
 */
#include "Quillmoor/Events/EventsDumpCommand.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "Platform/Automation/CommandRegistry.h"
#include "Quillmoor/Events/IEventsController.h"
#include "Quillmoor/Events/IEventsService.h"
#include "Quillmoor/GameSave/Events/EventSave.h"
#include "Quillmoor/GameSave/Events/IReadOnlyEventsSave.h"
#include "Quillmoor/GameSave/IGameSaveController.h"
#include "Quillmoor/GameSave/IReadOnlyPlayerSave.h"

namespace Tarnwick::Quillmoor::Events {

EventsDumpCommand::EventsDumpCommand(Platform::Di::Lazy<IEventsService> eventsService,
                                     Platform::Di::Lazy<IEventsController> eventsController,
                                     Platform::Di::Lazy<GameSave::IGameSaveController> gameSaveController)
    : eventsService_(std::move(eventsService)),
      eventsController_(std::move(eventsController)),
      gameSaveController_(std::move(gameSaveController)) {}

EventsDumpCommand::~EventsDumpCommand() {
    // The registered handler holds a bare this, so the registration has to go before the object
    // does.
    Dispose();
}

void EventsDumpCommand::Initialize() {
    registration_ = Platform::Automation::CommandRegistry::Global().RegisterDump(CommandName,
                                                                                 [this] { return ToJson(); });
}

void EventsDumpCommand::Dispose() {
    registration_.Dispose();
}

std::string EventsDumpCommand::ToJson() const {
    const auto controller = eventsController_.Value();
    bool ended = false;
    // Clears the shared flag first, or one ended event would mark the later ones as ended too.
    // Without a save, or without an events part in it, the answer is false.
    const auto isEnded = [&](const std::string& identifier) {
        ended = false;
        const auto save = gameSaveController_.Value()->GetReadOnlySave();
        if (save) {
            save->EventsSave().MatchSome([&](const auto& events) {
                for (const auto& past : events->PastEvents()) {
                    ended = ended || past.Identifier() == identifier;
                }
            });
        }
        return ended;
    };
    // Created as an array so that an empty schedule prints as [] and not as null.
    auto events = nlohmann::ordered_json::array();
    for (const auto& event : eventsService_.Value()->GetEvents()) {
        const std::string& identifier = event->Identifier();
        // The order decides: an identifier that is both active and among the past events reads
        // "running". The event's own times are not compared here.
        const char* state = controller->GetActiveEvent(identifier).HasValue() ? "running"
                            : isEnded(identifier)                             ? "ended"
                                                                              : "scheduled";
        events.push_back({{"identifier", identifier},
                          {"start", event->StartTime().ToIsoString()},
                          {"end", event->EndTime().ToIsoString()},
                          {"state", state}});
    }
    auto leftOut = nlohmann::ordered_json::array();
    for (const auto& row : eventsService_.Value()->GetLeftOutRows()) {
        leftOut.push_back({{"identifier", row.Identifier}, {"reason", row.Reason}});
    }
    nlohmann::ordered_json dump;
    dump["events"] = std::move(events);
    dump["leftOut"] = std::move(leftOut);
    return dump.dump(2);
}

}  // namespace Tarnwick::Quillmoor::Events
