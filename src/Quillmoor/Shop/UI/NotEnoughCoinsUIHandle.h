#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "Quillmoor/Shop/UI/NotEnoughCoinsUIResult.h"
#include "Quillmoor/UI/Core/UIHandleWithResultBase.h"

namespace Tarnwick::Quillmoor::Shop {

// The coins the player lacks and what they cost in gems.
class NotEnoughCoinsUIHandle final
    : public Tarnwick::UI::UIHandleWithResultBase<const NotEnoughCoinsUIResult*> {
public:
    using MissingResources = std::vector<std::pair<std::string, int32_t>>;

    NotEnoughCoinsUIHandle(int32_t coinsNeeded, int32_t gemPrice)
        : missing_{{"SC", coinsNeeded}}, gemPrice_(gemPrice) {}

    // One entry: ("SC", the coins needed).
    [[nodiscard]] const MissingResources& MissingResourcesCollection() const { return missing_; }
    [[nodiscard]] int32_t GemPrice() const { return gemPrice_; }

private:
    MissingResources missing_;
    int32_t gemPrice_;
};

}  // namespace Tarnwick::Quillmoor::Shop
