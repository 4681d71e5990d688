#pragma once

#include <memory>
#include <vector>

#include "Platform/Core/DateTime.h"
#include "Quillmoor/Shop/ShopSection.h"

namespace Tarnwick::Quillmoor::Shop {

// The live shop: its sections in display order once sorted, and when it was made.
class ShopDefinition {
public:
    ShopDefinition(Platform::DateTime creationTime, Platform::DateTime nextRefreshTime)
        : creationTime_(creationTime), nextRefreshTime_(nextRefreshTime) {}

    [[nodiscard]] std::vector<std::shared_ptr<ShopSection>>& Sections() { return sections_; }
    [[nodiscard]] const std::vector<std::shared_ptr<ShopSection>>& Sections() const { return sections_; }
    // The game clock's UTC time when made.
    [[nodiscard]] Platform::DateTime CreationTime() const { return creationTime_; }
    // The UTC midnight after CreationTime.
    [[nodiscard]] Platform::DateTime NextRefreshTime() const { return nextRefreshTime_; }

private:
    std::vector<std::shared_ptr<ShopSection>> sections_;
    Platform::DateTime creationTime_;
    Platform::DateTime nextRefreshTime_;
};

}  // namespace Tarnwick::Quillmoor::Shop
