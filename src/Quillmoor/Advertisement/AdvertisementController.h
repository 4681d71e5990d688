#pragma once

#include "Platform/Di/Interfaces.h"
#include "Quillmoor/Advertisement/IAdvertisementController.h"

namespace Tarnwick::Quillmoor::Advertisement {

// Stands in for rewarded ads until they are built.
class AdvertisementController final : public IAdvertisementController {
public:
    using Interfaces = Platform::Di::Interfaces<IAdvertisementController>;

    void Initialize() override {}
};

}  // namespace Tarnwick::Quillmoor::Advertisement
