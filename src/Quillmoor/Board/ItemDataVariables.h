#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "Platform/Core/DateTime.h"
#include "Platform/Json/ExtensionData.h"
#include "Platform/Json/JsonFwd.h"
#include "Quillmoor/Board/BubbleReason.h"
#include "Quillmoor/Board/IBoardSlot.h"

namespace Tarnwick::Quillmoor::Board {

// The saved state of one item instance in a board or backpack slot. The same object is shared between the
// live cell and the save document, so a change here is a change of the save. An empty slot is a record
// whose item name is the empty text; a record without any name is not empty.
class ItemDataVariables : public IBoardSlot {
public:
    std::optional<std::string> itemDataName = std::string();
    Platform::DateTime opened;
    Platform::DateTime refillTime;
    Platform::DateTime refillSingleTime;
    int32_t itemsRemaining = 0;
    int32_t itemsRemainingConsume = 0;
    bool webbed = false;
    bool bubble = false;
    BubbleReason bubbleReason = BubbleReason::Undefined;
    bool boxed = false;
    Platform::DateTime adWatchTime;
    bool spawnerBoosted = false;
    Platform::DateTime decayTime;

    [[nodiscard]] bool Empty() const { return itemDataName.has_value() && itemDataName->empty(); }
    [[nodiscard]] bool IsEmpty() const override { return Empty(); }

    static const Platform::Json::ClassContract<ItemDataVariables>& JsonContract();

private:
    Platform::Json::ExtensionData unknownJsonFields;
};

}  // namespace Tarnwick::Quillmoor::Board
