/*
 * Declares the data and the three steps that place teleport items on the board: provider, command
 * and handler, run in that order, with the board handed along by value.
 */
#pragma once

#include <vector>

#include "Platform/Json/JsonValue.h"
#include "Quillmoor/Migration/IMigrationCommand.h"
#include "Quillmoor/Migration/IMigrationDataInputProvider.h"
#include "Quillmoor/Migration/IMigrationDataOutputHandler.h"
#include "Quillmoor/Migration/Scripts/ItemLocation.h"

namespace Tarnwick::Quillmoor::Migration::Scripts {

// Each location pairs an item identifier with a board index, counted from 0 along the board's
// array.
struct MigrateTeleportItemsToBoardInputData {
    std::vector<ItemLocation> ItemsToInput;
    Platform::Json::JsonValue BoardState = Platform::Json::JsonValue::array();
};

struct MigrateTeleportItemsToBoardOutputData {
    Platform::Json::JsonValue BoardState = Platform::Json::JsonValue::array();
};

// Reads "Migration/Migrate_1_0_0_TeleportLocations" and "savedgame".
class MigrateTeleportItemsInputProvider final
    : public IMigrationDataInputProvider<MigrateTeleportItemsToBoardInputData> {
public:
    // The board is an empty array when nothing is stored, and then no location fits.
    MigrateTeleportItemsToBoardInputData Get() override;
};

// The board switches are placed on their fixed cells; locations past the end of the board are skipped.
class MigrateTeleportItems final
    : public IMigrationCommand<MigrateTeleportItemsToBoardInputData, MigrateTeleportItemsToBoardOutputData> {
public:
    // Whatever item stood on a listed cell loses its id to the teleport item.
    MigrateTeleportItemsToBoardOutputData Execute(MigrateTeleportItemsToBoardInputData input) override;
};

// Stores the whole board under "savedgame", replacing the text it was read from.
class MigrateTeleportItemsOutputHandler final
    : public IMigrationDataOutputHandler<MigrateTeleportItemsToBoardOutputData> {
public:
    void Save(MigrateTeleportItemsToBoardOutputData output) override;
};

}  // namespace Tarnwick::Quillmoor::Migration::Scripts
