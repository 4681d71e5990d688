/*
 * Gives other code a read-only question about playing ads, so that it needs no access to the model
 * and its writable status map.
 */
#pragma once

#include <memory>
#include <string_view>

#include "Platform/Di/Inject.h"
#include "Platform/Di/Interfaces.h"
#include "Quillmoor/Advertisement/IAdvertisementAggregate.h"

namespace Tarnwick::Quillmoor::Advertisement {

class AdvertisementModel;

// Reads the advertisement model.
class AdvertisementAggregate final : public IAdvertisementAggregate {
public:
    using Interfaces = Platform::Di::Interfaces<IAdvertisementAggregate>;
    using Inject = Platform::Di::Inject<AdvertisementModel>;

    explicit AdvertisementAggregate(std::shared_ptr<AdvertisementModel> model);

    [[nodiscard]] bool IsAdPlaying(std::string_view placementName) const override;

private:
    // May be null, in which case IsAdPlaying answers false for every placement.
    std::shared_ptr<AdvertisementModel> model_;
};

}  // namespace Tarnwick::Quillmoor::Advertisement
