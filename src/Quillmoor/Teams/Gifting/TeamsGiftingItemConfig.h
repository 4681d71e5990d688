/*
 * Describes one item that can be gifted: its identifier, the helps it needs and the offer slots it
 * may fill.
 */
#pragma once

#include <cstdint>
#include <string>

#include "Platform/Json/JsonFwd.h"
#include "Quillmoor/Teams/Gifting/ITeamsGiftingItemConfig.h"

namespace Tarnwick::Quillmoor::Teams::Gifting {

// A row as written: a member it lacks reads as empty, 0 or false.
class TeamsGiftingItemConfig final : public ITeamsGiftingItemConfig {
public:
    // The installer looks the table up by this key, so it must match the configuration data.
    static constexpr const char* TableKey = "TeamsGiftingItemConfig";

    std::string identifier;
    int32_t requiredHelps = 0;
    // The three slot flags are independent: a row may set several, or none.
    bool isForFirstSlot = false;
    bool isForSecondSlot = false;
    bool isForThirdSlot = false;

    [[nodiscard]] const std::string& Identifier() const override { return identifier; }
    [[nodiscard]] int32_t RequiredHelps() const override { return requiredHelps; }
    [[nodiscard]] bool IsForFirstSlot() const override { return isForFirstSlot; }
    [[nodiscard]] bool IsForSecondSlot() const override { return isForSecondSlot; }
    [[nodiscard]] bool IsForThirdSlot() const override { return isForThirdSlot; }

    // The contract that ties JSON to the public fields above; a new field needs a place in it to
    // be read.
    static const Platform::Json::ClassContract<TeamsGiftingItemConfig>& JsonContract();
};

}  // namespace Tarnwick::Quillmoor::Teams::Gifting
