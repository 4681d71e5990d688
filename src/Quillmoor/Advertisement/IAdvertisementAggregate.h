#pragma once

#include <string_view>

namespace Tarnwick::Quillmoor::Advertisement {

// Whether a placement's rewarded ad is on screen.
class IAdvertisementAggregate {
public:
    virtual ~IAdvertisementAggregate() = default;

    // False for a placement never shown.
    [[nodiscard]] virtual bool IsAdPlaying(std::string_view placementName) const = 0;

protected:
    IAdvertisementAggregate() = default;
    IAdvertisementAggregate(const IAdvertisementAggregate&) = default;
    IAdvertisementAggregate& operator=(const IAdvertisementAggregate&) = default;
};

}  // namespace Tarnwick::Quillmoor::Advertisement
