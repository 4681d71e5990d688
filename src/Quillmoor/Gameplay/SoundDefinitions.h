/*
 * Numbers the game's sound cues in one scoped enum, so code that asks for a sound and code that
 * plays it can share the same typed values.
 */
#pragma once

#include <cstdint>

namespace Tarnwick::Quillmoor::Gameplay {

class SoundDefinitions {
public:
    // No object can be default-constructed: the class only serves as a scope around the enum.
    SoundDefinitions() = delete;

    // The game's sound cues; the audio service plays each cue's first sound player.
    enum class SoundType : int32_t {
        // Values are written out and run from 0 to 28 without gaps, so reordering the lines
        // changes no cue's number.
        Merge = 0,
        LevelUp = 1,
        ResourceBling = 2,
        ItemSpawn = 3,
        ButtonClick = 4,
        TaskComplete = 5,
        ItemSell = 6,
        ItemUndoSell = 7,
        BuyItemWithCoinsOrGems = 8,
        FeatureUnlock = 9,
        UnlockArea = 10,
        CleanUpStore = 11,
        DeliveryStart = 12,
        DeliveryCompletion = 13,
        GiftCollect = 14,
        OpenWindow = 15,
        CloseWindow = 16,
        ShipmentLeave = 17,
        ShipmentComplete = 18,
        ShipmentReturn = 19,
        ShipmentCollect = 20,
        DailyTaskComplete = 21,
        DailyTaskChainComplete = 22,
        BackpackLoad = 23,
        BackpackUnload = 24,
        BackpackLoadOrUnloadFail = 25,
        PurchaseRealMoneyPack = 26,
        BubbleAppears = 27,
        BackgroundMusic = 28,
    };
};

}  // namespace Tarnwick::Quillmoor::Gameplay
