/*
 * Finds coins filed under a resource key, removes those keys and adds their sum to the coins of
 * the general save.
 */
#include "Quillmoor/GameSave/Migrations/MigrateStrayCoins.h"

#include <memory>
#include <string>
#include <vector>

#include "Common/Logging/TWDebug.h"
#include "Platform/Core/AsciiCase.h"
#include "Quillmoor/GameSave/GeneralSave.h"
#include "Quillmoor/GameSave/PlayerResourcesSave.h"
#include "Quillmoor/GameSave/PlayerSave.h"
#include "Quillmoor/GameSave/SaturatingAdd.h"
#include "Quillmoor/PlayerResources/PlayerResources.h"

#include <fmt/format.h>

namespace Tarnwick::Quillmoor::GameSave::Migrations {

void MigrateStrayCoins::Execute(PlayerSave& save) {
    const auto resourcesSave = save.PlayerResourcesSave().GetOrElse(nullptr);
    // HasResources must be asked first, since Resources() would store an empty record.
    if (!resourcesSave || !resourcesSave->HasResources()) {
        return;
    }
    auto& resources = resourcesSave->Resources();
    // Keys are copied out first, because removing one inside the loop would disturb the map being
    // walked.
    std::vector<std::string> strays;
    for (const auto& [id, amount] : resources.Resources()) {
        if (Platform::EqualsIgnoreAsciiCase(id, "money") || Platform::EqualsIgnoreAsciiCase(id, "gold")) {
            strays.push_back(id);
        }
    }
    if (strays.empty()) {
        return;
    }
    // Reached only with strays at hand, so other saves never gain a general save here.
    auto general = save.GeneralSave().GetOrElse(nullptr);
    if (!general) {
        general = std::make_shared<GameSave::GeneralSave>();
        save.SetGeneralSave(general);
    }
    int32_t moved = 0;
    for (const auto& id : strays) {
        // With "money" 30 and "Gold" 20, moved ends at 50, and 100 coins become 150.
        moved = SaturatingAdd(moved, resources.RemoveResource(id));
    }
    const int32_t before = general->Coins();
    general->SetCoins(SaturatingAdd(before, moved));
    TWDebug::LogWarning(
        fmt::format("The save held {0} coins as a resource \"money\"; they are coins now ({1} -> {2}).",
                    moved, before, general->Coins()));
}

}  // namespace Tarnwick::Quillmoor::GameSave::Migrations
