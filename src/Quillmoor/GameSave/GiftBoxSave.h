#pragma once

#include <string>
#include <vector>

#include "Platform/Json/ExtensionData.h"
#include "Platform/Json/JsonFwd.h"
#include "Quillmoor/GameSave/IReadOnlyGiftBoxSave.h"

namespace Tarnwick::Quillmoor::GameSave {

// The queue of item ids waiting in the gift box beside the board; one entry per gift, duplicates allowed.
class GiftBoxSave : public IReadOnlyGiftBoxSave {
public:
    // The list itself, changed in place.
    [[nodiscard]] std::vector<std::string>& ItemIDs() { return itemIDs_; }
    [[nodiscard]] const std::vector<std::string>& ItemIDs() const override { return itemIDs_; }

    static const Platform::Json::ClassContract<GiftBoxSave>& JsonContract();

private:
    std::vector<std::string> itemIDs_;
    Platform::Json::ExtensionData unknownJsonFields;
};

}  // namespace Tarnwick::Quillmoor::GameSave
