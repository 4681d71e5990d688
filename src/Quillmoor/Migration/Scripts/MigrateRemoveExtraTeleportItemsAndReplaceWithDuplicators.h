/*
 * Declares the data and the three steps of the teleport clean-up. The provider gathers resource
 * and board, the command works on them in memory, and the handler persists the result, so the
 * steps have to run in that order.
 */
#pragma once

#include <vector>

#include "Platform/Json/JsonValue.h"
#include "Quillmoor/Migration/IMigrationCommand.h"
#include "Quillmoor/Migration/IMigrationDataInputProvider.h"
#include "Quillmoor/Migration/IMigrationDataOutputHandler.h"
#include "Quillmoor/Migration/Scripts/DuplicatorItemBoardData.h"
#include "Quillmoor/Migration/Scripts/ItemLocation.h"

namespace Tarnwick::Quillmoor::Migration::Scripts {

// The locations serve twice: their identifiers tell which items are teleports, and their indices
// tell which cells may hold one.
struct MigrateRemoveExtraTeleportItemsAndReplaceWithDuplicatorsInput {
    std::vector<ItemLocation> RealTeleportLocations;
    DuplicatorItemBoardData DuplicatorDataDefinition;
    Platform::Json::JsonValue BoardState = Platform::Json::JsonValue::array();
};

// The whole board, with as many records as came in, not just the replaced ones.
struct MigrateRemoveExtraTeleportItemsAndReplaceWithDuplicatorsOutput {
    Platform::Json::JsonValue BoardState = Platform::Json::JsonValue::array();
};

// Reads "Migration/Migrate_1_0_1_RemoveExtraTeleportsAndReplaceWithDuplicatorsData" and "savedgame".
class MigrateRemoveExtraTeleportItemsAndReplaceWithDuplicatorsInputDataProvider final
    : public IMigrationDataInputProvider<MigrateRemoveExtraTeleportItemsAndReplaceWithDuplicatorsInput> {
public:
    // Throws MigrationException when the resource lacks its locations or its duplicator.
    MigrateRemoveExtraTeleportItemsAndReplaceWithDuplicatorsInput Get() override;
};

// Release 1.0.1: a board switch standing anywhere but on a listed switch cell becomes a duplicator that
// decays after its configured time.
class MigrateRemoveExtraTeleportItemsAndReplaceWithDuplicators final
    : public IMigrationCommand<MigrateRemoveExtraTeleportItemsAndReplaceWithDuplicatorsInput,
                               MigrateRemoveExtraTeleportItemsAndReplaceWithDuplicatorsOutput> {
public:
    // Takes the input by value and moves the board out of it. All replacements in one run get the
    // same time.
    MigrateRemoveExtraTeleportItemsAndReplaceWithDuplicatorsOutput Execute(
        MigrateRemoveExtraTeleportItemsAndReplaceWithDuplicatorsInput input) override;
};

// Writes the full board over the "savedgame" text that the provider read.
class MigrateRemoveExtraTeleportItemsAndReplaceWithDuplicatorsOutputHandler final
    : public IMigrationDataOutputHandler<MigrateRemoveExtraTeleportItemsAndReplaceWithDuplicatorsOutput> {
public:
    void Save(MigrateRemoveExtraTeleportItemsAndReplaceWithDuplicatorsOutput output) override;
};

}  // namespace Tarnwick::Quillmoor::Migration::Scripts
