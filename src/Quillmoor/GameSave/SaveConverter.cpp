/*
 * Converts the player's save to and from JSON text with one shared settings object, so both
 * directions follow the same rules. Reading fills a fresh document first and then passes it
 * through an ordered list of migrations, which work on the document in memory and not on the text.
 * A text that can't be read comes back as an error before a migration runs.
 */
#include "Quillmoor/GameSave/SaveConverter.h"

#include <functional>
#include <vector>

#include "Common/Logging/TWDebug.h"
#include "Platform/Json/JsonSerializer.h"
#include "Platform/Json/JsonSettings.h"
#include "Quillmoor/GameSave/Migrations/MigrateBoardSaveRemoveStairs.h"
#include "Quillmoor/GameSave/Migrations/MigrateDailyTaskEndTimes.h"
#include "Quillmoor/GameSave/Migrations/MigrateInAppReview.h"
#include "Quillmoor/GameSave/Migrations/MigrateOldEventIdentifiers.h"
#include "Quillmoor/GameSave/Migrations/MigrateOldEventSchema.h"
#include "Quillmoor/GameSave/Migrations/MigrateStrayCoins.h"
#include "Quillmoor/GameSave/PlayerSave.h"

namespace Tarnwick::Quillmoor::GameSave {

namespace {

using FixUp = std::function<void(PlayerSave&)>;

// Run on every document read, in this order; each tests its own condition.
const std::vector<FixUp>& LoadTimeFixUps() {
    // Identifiers are renamed after the schema move so moved events are renamed too.
    static const std::vector<FixUp> fixUps{
        &Migrations::MigrateOldEventSchema::Execute,        &Migrations::MigrateOldEventIdentifiers::Execute,
        &Migrations::MigrateDailyTaskEndTimes::Execute,     &Migrations::MigrateInAppReview::Execute,
        &Migrations::MigrateBoardSaveRemoveStairs::Execute, &Migrations::MigrateStrayCoins::Execute,
    };
    return fixUps;
}

Platform::Json::JsonSettings MakeSettings() {
    Platform::Json::JsonSettings settings;
    // A member left out on writing takes the default the class has when it is read, so changing a
    // default later changes what older saves mean.
    settings.defaultValueHandling = Platform::Json::DefaultValueHandling::Ignore;
    settings.typeNameHandling = Platform::Json::TypeNameHandling::Auto;
    settings.logError = [](const std::string& message) { TWDebug::LogError(message); };
    return settings;
}

}  // namespace

const Platform::Json::JsonSettings& SaveConverter::Settings() {
    static const Platform::Json::JsonSettings settings = MakeSettings();
    return settings;
}

std::string SaveConverter::ToJson(const PlayerSave& save) {
    return Platform::Json::ToJson(save, Settings());
}

Platform::Json::JsonResult<std::shared_ptr<PlayerSave>> SaveConverter::FromJson(std::string_view json) {
    auto save = std::make_shared<PlayerSave>();
    // On failure the partly filled document is dropped here, and the caller gets only the error.
    if (auto read = Platform::Json::PopulateFromJson(json, *save, Settings()); !read) {
        return read.Error();
    }
    // The stored text keeps its old form until the caller writes the document out again.
    for (const FixUp& fixUp : LoadTimeFixUps()) {
        fixUp(*save);
    }
    return save;
}

}  // namespace Tarnwick::Quillmoor::GameSave
