/*
 * Turns the configured rows into the list of scheduled events, once, and keeps the rows it refused
 * with a reason. Initialize and both getters go through Schedule, so the lists are filled
 * whichever is called first. After that run neither list changes, and the references handed out
 * stay valid as long as the service lives.
 */
#include "Quillmoor/Events/EventsService.h"

#include <set>
#include <string>
#include <utility>

#include "Common/Logging/TWDebug.h"
#include "Quillmoor/Events/EventConfigExtensions.h"
#include "Quillmoor/Events/IEventConfig.h"
#include "Quillmoor/Events/IEventTriggerConfigAttribute.h"
#include "Quillmoor/Events/ScheduledEvent.h"

namespace Tarnwick::Quillmoor::Events {

EventsService::EventsService(std::shared_ptr<Rows> eventConfigs) : eventConfigs_(std::move(eventConfigs)) {}

void EventsService::Initialize() {
    Schedule();
}

const IEventsService::EventList& EventsService::GetEvents() const {
    Schedule();
    return events_;
}

const std::vector<IEventsService::LeftOutRow>& EventsService::GetLeftOutRows() const {
    Schedule();
    return leftOut_;
}

void EventsService::Schedule() const {
    if (scheduled_) {
        return;
    }
    // Set before the rows are looked at, so a missing list also counts as done and gives two empty
    // lists.
    scheduled_ = true;
    if (!eventConfigs_) {
        return;
    }
    std::set<std::string, std::less<>> seen;
    for (const auto& row : *eventConfigs_) {
        // A null row has no identifier to report, so it appears in neither list.
        if (!row) {
            continue;
        }
        // The first row of an identifier answers every lookup, so a later one is never scheduled.
        if (!seen.insert(row->Identifier()).second) {
            TWDebug::LogWarning("EventsConfig: the event \"" + row->Identifier() +
                                "\" is configured more than once; only its first row counts");
            leftOut_.push_back({row->Identifier(), "repeats an identifier"});
            continue;
        }
        // The identifier is already in seen at this point. With two rows "a", the first without a
        // trigger and the second with one, both are left out: "no trigger", then "repeats an
        // identifier".
        const auto trigger = row->Trigger().GetOrElse(nullptr);
        if (!trigger) {
            leftOut_.push_back({row->Identifier(), "no trigger"});
            continue;
        }
        // Has to come before the conversions below, which are meant only for times that the clock
        // can hold.
        if (!EventConfigExtensions::IsWithinClockRange(*trigger)) {
            TWDebug::LogWarning("EventsConfig: the times of the event \"" + row->Identifier() +
                                "\" lie outside the years 1 to 9999; it is not scheduled");
            leftOut_.push_back({row->Identifier(), "times outside the years 1 to 9999"});
            continue;
        }
        events_.push_back(std::make_shared<ScheduledEvent>(
            row->Identifier(), EventConfigExtensions::FromEpochSeconds(trigger->StartEpochTime()),
            EventConfigExtensions::FromEpochSeconds(trigger->EndEpochTime())));
    }
}

}  // namespace Tarnwick::Quillmoor::Events
