/*
 * Holds the three offered item ids in the form that is written to the save.
 * SetTeamsGiftingRecommendedItemsCommand creates it from a live offer, and there are no setters,
 * so a new offer replaces the whole object.
 */
#pragma once

#include <string>
#include <utility>

#include "Platform/Json/ExtensionData.h"
#include "Platform/Json/JsonFwd.h"
#include "Quillmoor/Teams/Gifting/Save/IReadOnlyTeamsGiftingRecommendedItemsSave.h"

namespace Tarnwick::Quillmoor::Teams::Gifting {

// The saved offer of the request popup; members it does not know are written back unchanged.
class TeamsGiftingRecommendedItemsSave final : public IReadOnlyTeamsGiftingRecommendedItemsSave {
public:
    // Leaves the three ids empty.
    TeamsGiftingRecommendedItemsSave() = default;
    // The ids are given in slot order; all three are strings, so a mix-up would compile and put
    // items in the wrong slots.
    TeamsGiftingRecommendedItemsSave(std::string firstItemId, std::string secondItemId,
                                     std::string thirdItemId)
        : first_(std::move(firstItemId)), second_(std::move(secondItemId)), third_(std::move(thirdItemId)) {}

    [[nodiscard]] const std::string& FirstItemId() const override { return first_; }
    [[nodiscard]] const std::string& SecondItemId() const override { return second_; }
    [[nodiscard]] const std::string& ThirdItemId() const override { return third_; }

    static const Platform::Json::ClassContract<TeamsGiftingRecommendedItemsSave>& JsonContract();

private:
    std::string first_;
    std::string second_;
    std::string third_;
    Platform::Json::ExtensionData unknownJsonFields;
};

}  // namespace Tarnwick::Quillmoor::Teams::Gifting
