/*
 * Declares the data records and the three parts of the egg conversion: one reads, one converts,
 * one writes.
 */
#pragma once

#include <string>
#include <vector>

#include "Platform/Json/JsonValue.h"
#include "Quillmoor/Migration/IMigrationCommand.h"
#include "Quillmoor/Migration/IMigrationDataInputProvider.h"
#include "Quillmoor/Migration/IMigrationDataOutputHandler.h"

namespace Tarnwick::Quillmoor::Migration::Scripts {

// The states start as empty arrays, not as JSON null, so a record nobody filled still passes as a
// list.
struct MigrateEggsToCoinsInputData {
    Platform::Json::JsonValue BoardState = Platform::Json::JsonValue::array();
    Platform::Json::JsonValue BackpackState = Platform::Json::JsonValue::array();
    // The provider leaves this list alone, so these defaults are what Execute compares item ids
    // with.
    std::vector<std::string> EggIdentifiers{"PinkEgg1", "GreenEgg1", "YellowEgg1"};
};

struct MigrateEggsToCoinsOutputData {
    Platform::Json::JsonValue BoardState = Platform::Json::JsonValue::array();
    Platform::Json::JsonValue BackpackState = Platform::Json::JsonValue::array();
};

// Reads "savedgame" and "backpack".
class MigrateEggsToCoinsInputDataProvider final
    : public IMigrationDataInputProvider<MigrateEggsToCoinsInputData> {
public:
    MigrateEggsToCoinsInputData Get() override;
};

// Release 1.0.4: the three retired eggs become coins ("Gold2") on the board and in the backpack.
class MigrateEggsToCoins final
    : public IMigrationCommand<MigrateEggsToCoinsInputData, MigrateEggsToCoinsOutputData> {
public:
    // Takes its input by value because it moves the arrays out of it.
    MigrateEggsToCoinsOutputData Execute(MigrateEggsToCoinsInputData input) override;
};

class MigrateEggsToCoinsOutputHandler final
    : public IMigrationDataOutputHandler<MigrateEggsToCoinsOutputData> {
public:
    // Replaces the same two keys that the provider reads, so the old text is gone afterwards.
    void Save(MigrateEggsToCoinsOutputData output) override;
};

}  // namespace Tarnwick::Quillmoor::Migration::Scripts
