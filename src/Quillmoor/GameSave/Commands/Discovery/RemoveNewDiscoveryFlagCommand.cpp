/*
 * Finds the record of an item type and clears the new flag on one level's entry, without adding
 * records or entries.
 */
#include "Quillmoor/GameSave/Commands/Discovery/RemoveNewDiscoveryFlagCommand.h"

#include <cstddef>
#include <utility>

namespace Tarnwick::Quillmoor::GameSave::General::Commands::Discovery {

RemoveNewDiscoveryFlagCommand::RemoveNewDiscoveryFlagCommand(std::string type, int32_t level)
    : type_(std::move(type)), level_(level) {}

void RemoveNewDiscoveryFlagCommand::Execute(::Tarnwick::Quillmoor::Items::ItemDiscoverySave& save) {
    // Levels count from 1, so level 3 is index 2. Without this check level 0 would become -1,
    // which wraps to a huge std::size_t.
    if (level_ < 1) {
        return;
    }
    const auto index = static_cast<std::size_t>(level_ - 1);
    for (const auto& state : save.DiscoveryStateList()) {
        // A matching record that is too short for the level is passed over and the search goes on.
        if (state->ItemType() == type_ && index < state->DiscoveryStateEntryList().size()) {
            state->DiscoveryStateEntryList()[index]->SetIsNew(false);
            return;
        }
    }
}

}  // namespace Tarnwick::Quillmoor::GameSave::General::Commands::Discovery
