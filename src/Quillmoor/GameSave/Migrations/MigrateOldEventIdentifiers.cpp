/*
 * Replaces outdated event identifiers with their current names, in place, in both the active and
 * the past V2 lists; a save without an events sub-save is left as it is.
 */
#include "Quillmoor/GameSave/Migrations/MigrateOldEventIdentifiers.h"

#include <array>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "Quillmoor/GameSave/Events/EventsSave.h"
#include "Quillmoor/GameSave/PlayerSave.h"

namespace Tarnwick::Quillmoor::GameSave::Migrations {

namespace {

constexpr std::array<std::pair<std::string_view, std::string_view>, 3> Renamed = {{
    {"9f5899d7-3ca0-41fc-a01c-ae565784102c", "Halloween21"},
    {"b9204d83-c497-4dea-ac41-191246e636bd", "Summer21"},
    {"87e2a7f1-bea0-4eb7-8841-269ad6341cdc", "Mothersday21"},
}};

void Rename(const std::vector<std::shared_ptr<Events::EventSave>>& events) {
    for (const auto& event : events) {
        if (!event) {
            continue;
        }
        // The whole identifier must match. No current name is also an old one, so a second run
        // changes nothing.
        for (const auto& [old, current] : Renamed) {
            if (event->Identifier() == old) {
                event->SetIdentifier(std::string(current));
                break;
            }
        }
    }
}

}  // namespace

// Older lists are not read: their events are renamed only if MigrateOldEventSchema has moved them
// first.
void MigrateOldEventIdentifiers::Execute(PlayerSave& save) {
    save.EventsSave().MatchSome([](const std::shared_ptr<Events::EventsSave>& events) {
        Rename(events->activeEventsV2);
        Rename(events->pastEventsV2);
    });
}

}  // namespace Tarnwick::Quillmoor::GameSave::Migrations
