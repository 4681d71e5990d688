#pragma once

#include <cstdint>
#include <string>

#include "Platform/Json/JsonValue.h"

namespace Tarnwick::Quillmoor::Migration::Scripts {

// The legacy state, from the local legacy keys or from a legacy server document, as the conversion reads
// it. Dates are tick counts.
class MigratePlayerSaveInput {
public:
    using JsonValue = Platform::Json::JsonValue;

    JsonValue UnlimitedEnergyEffectModel = JsonValue::object();
    JsonValue PlayerState = JsonValue::object();
    JsonValue PlayerProfile = JsonValue::object();
    JsonValue PromptTutorialModel = JsonValue::object();
    int32_t Level = 0;
    int32_t Experience = 0;
    int32_t Energy = 0;
    int32_t MaxEnergy = 0;
    int32_t Coins = 0;
    int32_t Gems = 0;
    int64_t LastEnergyTickTime = 0;
    JsonValue DiscoverySave = JsonValue::array();
    int32_t AreasOpened = 0;
    JsonValue BoardItems = JsonValue::array();
    JsonValue SavedShop = JsonValue::array();
    JsonValue FlashSale = JsonValue::array();
    JsonValue ConversionOfferModels = JsonValue::array();
    int64_t LastTimeShopUsed = 0;
    int32_t BackpackSize = 0;
    JsonValue BackpackItems = JsonValue::array();
    JsonValue ActiveTasks = JsonValue::array();
    JsonValue TaskStates = JsonValue::array();
    JsonValue DailyTasks = JsonValue::array();
    JsonValue ShipmentTasks = JsonValue::array();
    std::string GiftBoxItems;
    int32_t TutorialCompleted = 0;
    int32_t TutorialStepIndex = 0;
    JsonValue SurveyModel = JsonValue::object();
    JsonValue IncentivizedInvitesModel = JsonValue::object();
    std::string ApplicationSemanticVersion;
    int32_t SessionCount = 0;

    // A legacy server document: objects and arrays that are absent or of another kind are empty, numbers
    // absent are 0. Throws MigrationException for a date that does not read.
    [[nodiscard]] static MigratePlayerSaveInput FromJsonObject(const JsonValue& document);
};

}  // namespace Tarnwick::Quillmoor::Migration::Scripts
