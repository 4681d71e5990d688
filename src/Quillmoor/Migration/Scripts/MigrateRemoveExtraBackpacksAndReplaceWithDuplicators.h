/*
 * Declares the input, the output and the three steps of the backpack clean-up. The provider's
 * result goes to the command and the command's result to the handler, each passed by value, so a
 * step may take over the board instead of copying it.
 */
#pragma once

#include "Platform/Json/JsonValue.h"
#include "Quillmoor/Migration/IMigrationCommand.h"
#include "Quillmoor/Migration/IMigrationDataInputProvider.h"
#include "Quillmoor/Migration/IMigrationDataOutputHandler.h"
#include "Quillmoor/Migration/Scripts/DuplicatorItemBoardData.h"

namespace Tarnwick::Quillmoor::Migration::Scripts {

// The definition describes the item that takes a surplus backpack's place; the board defaults to
// an empty array, for which Execute has nothing to replace.
struct MigrateRemoveExtraBackpacksAndReplaceWithDuplicatorsInput {
    DuplicatorItemBoardData DuplicatorDataDefinition;
    Platform::Json::JsonValue BoardState = Platform::Json::JsonValue::array();
};

struct MigrateRemoveExtraBackpacksAndReplaceWithDuplicatorsOutput {
    Platform::Json::JsonValue BoardState = Platform::Json::JsonValue::array();
};

// Reads "Migration/Migrate_1_1_0_RemoveExtraBackpacksAndReplaceWithDuplicatorsData" and "savedgame".
class MigrateRemoveExtraBackpacksAndReplaceWithDuplicatorsInputDataProvider final
    : public IMigrationDataInputProvider<MigrateRemoveExtraBackpacksAndReplaceWithDuplicatorsInput> {
public:
    // Throws MigrationException when the resource has no duplicator definition.
    MigrateRemoveExtraBackpacksAndReplaceWithDuplicatorsInput Get() override;
};

// Release 1.1.0: a board keeps its first backpack; every later one becomes a duplicator that decays after
// its configured time.
class MigrateRemoveExtraBackpacksAndReplaceWithDuplicators final
    : public IMigrationCommand<MigrateRemoveExtraBackpacksAndReplaceWithDuplicatorsInput,
                               MigrateRemoveExtraBackpacksAndReplaceWithDuplicatorsOutput> {
public:
    // Reads the current time but stores nothing; the change lasts only once the handler has saved
    // it.
    MigrateRemoveExtraBackpacksAndReplaceWithDuplicatorsOutput Execute(
        MigrateRemoveExtraBackpacksAndReplaceWithDuplicatorsInput input) override;
};

// Overwrites "savedgame", the same key the provider reads.
class MigrateRemoveExtraBackpacksAndReplaceWithDuplicatorsOutputHandler final
    : public IMigrationDataOutputHandler<MigrateRemoveExtraBackpacksAndReplaceWithDuplicatorsOutput> {
public:
    void Save(MigrateRemoveExtraBackpacksAndReplaceWithDuplicatorsOutput output) override;
};

}  // namespace Tarnwick::Quillmoor::Migration::Scripts
