/*
 * Converts the event models of the older active and past lists into event saves at the end of the
 * matching V2 lists.
 */
#include "Quillmoor/GameSave/Migrations/MigrateOldEventSchema.h"

#include <memory>
#include <vector>

#include "Quillmoor/GameSave/Events/EventsSave.h"
#include "Quillmoor/GameSave/PlayerSave.h"

namespace Tarnwick::Quillmoor::GameSave::Migrations {

namespace {

// Carries over the identifier, as text, and the two times; whatever else an EventSave holds stays
// as constructed.
std::shared_ptr<Events::EventSave> CreateEventSave(const Events::EventModel& old) {
    auto event = std::make_shared<Events::EventSave>();
    event->SetIdentifier(old.Identifier().ToString());
    event->SetStartTime(old.StartTime());
    event->SetEndTime(old.EndTime());
    return event;
}

void MoveInto(std::vector<std::shared_ptr<Events::EventModel>>& from,
              std::vector<std::shared_ptr<Events::EventSave>>& to) {
    for (const auto& old : from) {
        if (old) {
            to.push_back(CreateEventSave(*old));
        }
    }
    // Without this a second run would append the same events again. Null entries, skipped above,
    // vanish here too.
    from.clear();
}

}  // namespace

void MigrateOldEventSchema::Execute(PlayerSave& save) {
    save.EventsSave().MatchSome([](const std::shared_ptr<Events::EventsSave>& events) {
        MoveInto(events->activeEvents, events->activeEventsV2);
        MoveInto(events->pastEvents, events->pastEventsV2);
    });
}

}  // namespace Tarnwick::Quillmoor::GameSave::Migrations
