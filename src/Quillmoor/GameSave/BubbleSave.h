/*
 * Keeps two independent counters for bubbles, one for merges and one for creator spawns. The
 * setters store what they are given, so counting up and resetting are left to the bubble commands,
 * which read a counter and write it back.
 */
#pragma once

#include <cstdint>

#include "Platform/Json/ExtensionData.h"
#include "Platform/Json/JsonFwd.h"
#include "Quillmoor/GameSave/IReadOnlyBubbleSave.h"

namespace Tarnwick::Quillmoor::GameSave {

// Merges and generator spawns since the last bubble appeared.
class BubbleSave : public IReadOnlyBubbleSave {
public:
    [[nodiscard]] int32_t NumberOfMergesAfterBubbleSpawn() const override { return mergesAfterBubbleSpawn_; }
    void SetNumberOfMergesAfterBubbleSpawn(int32_t value) { mergesAfterBubbleSpawn_ = value; }
    [[nodiscard]] int32_t NumberOfCreatorSpawnsAfterBubbleSpawn() const override {
        return creatorSpawnsAfterBubbleSpawn_;
    }
    void SetNumberOfCreatorSpawnsAfterBubbleSpawn(int32_t value) { creatorSpawnsAfterBubbleSpawn_ = value; }

    static const Platform::Json::ClassContract<BubbleSave>& JsonContract();

private:
    // Both counters start at zero, so a newly created sub-save counts as if a bubble had just
    // appeared.
    int32_t mergesAfterBubbleSpawn_ = 0;
    int32_t creatorSpawnsAfterBubbleSpawn_ = 0;
    Platform::Json::ExtensionData unknownJsonFields;
};

}  // namespace Tarnwick::Quillmoor::GameSave
