/*
 * Loads the item info terms from a text resource and turns its JSON into an InfoTextSettings. Load
 * first fetches the text, then parses it, and falls back to a default object if either step fails.
 * The contract names the JSON key for each term. Nothing is cached between loads: each call reads
 * the resource again and hands back a separate object, while the contract is built once and
 * shared.
 */
#include "Quillmoor/Gameplay/Settings/InfoTextSettings.h"

#include "Common/Logging/TWDebug.h"
#include "Platform/Engine/Resources.h"
#include "Platform/Json/ClassContract.h"
#include "Platform/Json/JsonSerializer.h"

namespace Tarnwick::Quillmoor::Gameplay::Settings {

// Each term is listed under its member's own name. A term added to the class has to be added here
// as well, or it has no key in this contract.
const Platform::Json::ClassContract<InfoTextSettings>& InfoTextSettings::JsonContract() {
    static const auto contract = Platform::Json::ClassContract<InfoTextSettings>()
                                     .Field("Bubble", &InfoTextSettings::Bubble)
                                     .Field("MergeInstruction", &InfoTextSettings::MergeInstruction)
                                     .Field("NormalItemMax", &InfoTextSettings::NormalItemMax)
                                     .Field("UnopenedChest", &InfoTextSettings::UnopenedChest)
                                     .Field("ChestOpeningGems", &InfoTextSettings::ChestOpeningGems)
                                     .Field("SpawnerEmptyAd", &InfoTextSettings::SpawnerEmptyAd)
                                     .Field("SpawnerEmptyGems", &InfoTextSettings::SpawnerEmptyGems)
                                     .Field("Collectable", &InfoTextSettings::Collectable)
                                     .Field("CollectableMaxLevel", &InfoTextSettings::CollectableMaxLevel)
                                     .Field("Boxed", &InfoTextSettings::Boxed)
                                     .Field("Webbed", &InfoTextSettings::Webbed)
                                     .Field("SpawnItems", &InfoTextSettings::SpawnItems)
                                     .Field("AutoSpawnItems", &InfoTextSettings::AutoSpawnItems)
                                     .Field("RevertTitle", &InfoTextSettings::RevertTitle)
                                     .Field("RevertInfo", &InfoTextSettings::RevertInfo)
                                     .Field("WildCard", &InfoTextSettings::WildCard)
                                     .Field("WildCardMaxLevel", &InfoTextSettings::WildCardMaxLevel)
                                     .Field("TimeSkip", &InfoTextSettings::TimeSkip)
                                     .Field("Backpack", &InfoTextSettings::Backpack)
                                     .Field("SpawnerBoosterPart", &InfoTextSettings::SpawnerBoosterPart)
                                     .Field("SpawnerBooster", &InfoTextSettings::SpawnerBooster)
                                     .Field("UnlimitedEnergy", &InfoTextSettings::UnlimitedEnergy)
                                     .Field("UnlimitedEnergyPart", &InfoTextSettings::UnlimitedEnergyPart)
                                     .Field("DustyBoxName", &InfoTextSettings::DustyBoxName);
    return contract;
}

// The result is never null, so a caller need not test it; a failure shows only in the log and as
// empty strings in the terms.
std::shared_ptr<InfoTextSettings> InfoTextSettings::Load() {
    const auto text = Platform::Engine::Resources::LoadText(ResourcePath);
    // Leaving here keeps the dereference below from touching an empty result.
    if (!text) {
        // The path is a string_view, which has to become a std::string before it can be joined to
        // the literal.
        TWDebug::LogError("The item info texts are missing: " + std::string(ResourcePath));
        return std::make_shared<InfoTextSettings>();
    }
    auto read = Platform::Json::FromJson<InfoTextSettings>(*text);
    // The value is taken only from a successful read. On failure a new default object is returned,
    // so the caller gets no partly filled set of terms.
    if (!read.Ok()) {
        TWDebug::LogError("The item info texts could not be read: " + read.Error().ToString());
        return std::make_shared<InfoTextSettings>();
    }
    // The read result is local and not used again, so its strings can be moved out instead of
    // copied.
    return std::make_shared<InfoTextSettings>(std::move(read.Value()));
}

}  // namespace Tarnwick::Quillmoor::Gameplay::Settings
