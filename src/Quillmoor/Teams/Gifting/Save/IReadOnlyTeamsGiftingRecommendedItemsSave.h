#pragma once

#include <string>

namespace Tarnwick::Quillmoor::Teams::Gifting {

// The ids of the three items the request popup offers, one per slot.
class IReadOnlyTeamsGiftingRecommendedItemsSave {
public:
    virtual ~IReadOnlyTeamsGiftingRecommendedItemsSave() = default;

    [[nodiscard]] virtual const std::string& FirstItemId() const = 0;
    [[nodiscard]] virtual const std::string& SecondItemId() const = 0;
    [[nodiscard]] virtual const std::string& ThirdItemId() const = 0;

protected:
    IReadOnlyTeamsGiftingRecommendedItemsSave() = default;
    IReadOnlyTeamsGiftingRecommendedItemsSave(const IReadOnlyTeamsGiftingRecommendedItemsSave&) = default;
    IReadOnlyTeamsGiftingRecommendedItemsSave& operator=(const IReadOnlyTeamsGiftingRecommendedItemsSave&) =
        default;
};

}  // namespace Tarnwick::Quillmoor::Teams::Gifting
