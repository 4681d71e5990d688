#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Platform/Json/JsonValue.h"

namespace Tarnwick::Quillmoor::Migration::Scripts {

// Turns the legacy per-chain discovery numbers into the discovery sub-save: 0 undiscovered, 1 discovered
// and not yet looked at, 2 or more discovered and seen.
class MigrateItemDiscoveryFixedArrays {
public:
    MigrateItemDiscoveryFixedArrays() = delete;

    struct ItemDiscoverySaveForMigration {
        struct ItemDiscoveryStateEntrySave {
            bool IsDiscovered = false;
            bool IsNew = false;
        };
        struct ItemDiscoveryStateSave {
            std::string ItemType;
            std::vector<ItemDiscoveryStateEntrySave> DiscoveryStateEntryList;
        };
        std::vector<ItemDiscoveryStateSave> DiscoveryStateList;

        [[nodiscard]] Platform::Json::JsonValue ToJson() const;
    };

    // The legacy discovery text in, the sub-save's JSON text out. Records that are not chains of numbers
    // throw MigrationException.
    [[nodiscard]] static std::string Execute(std::string_view legacyDiscoveries);
};

}  // namespace Tarnwick::Quillmoor::Migration::Scripts
