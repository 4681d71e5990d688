#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "Platform/Json/JsonFwd.h"
#include "Platform/Json/JsonValue.h"
#include "Quillmoor/Migration/IMigrationCommand.h"
#include "Quillmoor/Migration/IMigrationDataInputProvider.h"
#include "Quillmoor/Migration/IMigrationDataOutputHandler.h"

namespace Tarnwick::Quillmoor::Migration::Scripts {

struct MigrateItemDataIdentifiersInputData {
    std::unordered_map<std::string, std::string> ItemAssetNamesToIdentifierLookup;
    Platform::Json::JsonValue BoardState = Platform::Json::JsonValue::array();
    Platform::Json::JsonValue BackpackState = Platform::Json::JsonValue::array();
    std::vector<std::string> Gifts;
    Platform::Json::JsonValue ShopState = Platform::Json::JsonValue::array();
};

struct MigrateItemDataIdentifiersOutputData {
    Platform::Json::JsonValue BoardState = Platform::Json::JsonValue::array();
    Platform::Json::JsonValue BackpackState = Platform::Json::JsonValue::array();
    std::vector<std::string> Gifts;
    Platform::Json::JsonValue ShopState = Platform::Json::JsonValue::array();
};

// Reads the lookup "Migration/Migrate_0_19_ItemNameLookup", "gifts", "backpack", "savedgame" and
// "saveflashsale".
class MigrateItemDataIdentifiersInputProvider final
    : public IMigrationDataInputProvider<MigrateItemDataIdentifiersInputData> {
public:
    MigrateItemDataIdentifiersInputData Get() override;
};

// Release 0.19.0: items are named by identifier instead of by asset name, in the gifts, on the board, in
// the backpack and among the flash-sale offers. A record without an item name stays as it is.
class MigrateItemDataIdentifiers final
    : public IMigrationCommand<MigrateItemDataIdentifiersInputData, MigrateItemDataIdentifiersOutputData> {
public:
    MigrateItemDataIdentifiersOutputData Execute(MigrateItemDataIdentifiersInputData input) override;
};

class MigrateItemDataIdentifiersOutputHandler final
    : public IMigrationDataOutputHandler<MigrateItemDataIdentifiersOutputData> {
public:
    void Save(MigrateItemDataIdentifiersOutputData output) override;
};

}  // namespace Tarnwick::Quillmoor::Migration::Scripts
