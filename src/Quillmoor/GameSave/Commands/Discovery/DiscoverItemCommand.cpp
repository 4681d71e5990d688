/*
 * Turns an item type and a level into a discovered, new entry in the discovery save. Execute first
 * makes sure the type has a record, then pads its entry list up to the level, and last sets both
 * flags on that level's entry.
 */
#include "Quillmoor/GameSave/Commands/Discovery/DiscoverItemCommand.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <utility>

namespace Tarnwick::Quillmoor::GameSave::General::Commands::Discovery {

DiscoverItemCommand::DiscoverItemCommand(std::string type, int32_t level)
    : type_(std::move(type)), level_(level) {}

void DiscoverItemCommand::Execute(::Tarnwick::Quillmoor::Items::ItemDiscoverySave& save) {
    auto& states = save.DiscoveryStateList();
    const auto isOfType = [this](const auto& state) { return state->ItemType() == type_; };
    if (std::none_of(states.begin(), states.end(), isOfType)) {
        states.push_back(std::make_shared<Items::ItemDiscoveryStateSave>(type_));
    }
    for (const auto& state : states) {
        if (!isOfType(state)) {
            continue;
        }
        auto& entries = state->DiscoveryStateEntryList();
        // Entries are indexed by level minus 1: with 2 entries and level 5, three are added and
        // index 4 is marked. The signed comparison keeps a negative level from turning into a huge
        // size.
        while (static_cast<int64_t>(entries.size()) < level_) {
            entries.push_back(std::make_shared<Items::ItemDiscoveryStateEntrySave>());
        }
        if (level_ >= 1) {
            auto& entry = *entries[static_cast<std::size_t>(level_ - 1)];
            entry.SetIsDiscovered(true);
            // Set even if the level was discovered before, so a repeat makes it new again.
            entry.SetIsNew(true);
            return;
        }
    }
}

}  // namespace Tarnwick::Quillmoor::GameSave::General::Commands::Discovery
