#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "Platform/Json/JsonFwd.h"

namespace Tarnwick::Quillmoor::Gameplay::Settings {

// The localisation terms of the item info texts (the build resource "InfoTextSettings").
class InfoTextSettings final {
public:
    static constexpr std::string_view ResourcePath = "InfoTextSettings";

    std::string Bubble;
    std::string MergeInstruction;
    std::string NormalItemMax;
    std::string UnopenedChest;
    std::string ChestOpeningGems;
    std::string SpawnerEmptyAd;
    std::string SpawnerEmptyGems;
    std::string Collectable;
    std::string CollectableMaxLevel;
    std::string Boxed;
    std::string Webbed;
    std::string SpawnItems;
    std::string AutoSpawnItems;
    std::string RevertTitle;
    std::string RevertInfo;
    std::string WildCard;
    std::string WildCardMaxLevel;
    std::string TimeSkip;
    std::string Backpack;
    std::string SpawnerBoosterPart;
    std::string SpawnerBooster;
    std::string UnlimitedEnergy;
    std::string UnlimitedEnergyPart;
    std::string DustyBoxName;

    // The resource as shipped; empty terms, with one error naming the resource, when it is missing or does
    // not read.
    [[nodiscard]] static std::shared_ptr<InfoTextSettings> Load();

    static const Platform::Json::ClassContract<InfoTextSettings>& JsonContract();
};

}  // namespace Tarnwick::Quillmoor::Gameplay::Settings
