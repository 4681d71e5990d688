/*
 * Turns a cue's numeric value into its name by direct lookup in a fixed table, with "Unknown" for
 * a value outside it.
 */
#include "Quillmoor/Audio/SoundTypeNames.h"

#include <array>

namespace Tarnwick::Quillmoor::Audio {

namespace {
// An entry's position is the cue's value, so value 10 gives "UnlockArea". An entry put in the
// middle shifts the names after it, and a list shorter than Count still compiles, with empty names
// at the end.
constexpr std::array<std::string_view, SoundTypeNames::Count> kNames{
    "Merge",
    "LevelUp",
    "ResourceBling",
    "ItemSpawn",
    "ButtonClick",
    "TaskComplete",
    "ItemSell",
    "ItemUndoSell",
    "BuyItemWithCoinsOrGems",
    "FeatureUnlock",
    "UnlockArea",
    "CleanUpStore",
    "DeliveryStart",
    "DeliveryCompletion",
    "GiftCollect",
    "OpenWindow",
    "CloseWindow",
    "ShipmentLeave",
    "ShipmentComplete",
    "ShipmentReturn",
    "ShipmentCollect",
    "DailyTaskComplete",
    "DailyTaskChainComplete",
    "BackpackLoad",
    "BackpackUnload",
    "BackpackLoadOrUnloadFail",
    "PurchaseRealMoneyPack",
    "BubbleAppears",
    "BackgroundMusic",
};
}  // namespace

std::string_view SoundTypeNames::Name(Gameplay::SoundDefinitions::SoundType type) {
    const auto index = static_cast<int>(type);
    return index >= 0 && index < Count ? kNames[static_cast<std::size_t>(index)]
                                       : std::string_view("Unknown");
}

}  // namespace Tarnwick::Quillmoor::Audio
