#pragma once

namespace Tarnwick::Quillmoor::Gameplay::Standins {

// The out-of-energy advert offer, as features read it (stand-in until its feature lands).
class IOutOfEnergyAdvertisementController {
public:
    virtual ~IOutOfEnergyAdvertisementController() = default;

protected:
    IOutOfEnergyAdvertisementController() = default;
    IOutOfEnergyAdvertisementController(const IOutOfEnergyAdvertisementController&) = default;
    IOutOfEnergyAdvertisementController& operator=(const IOutOfEnergyAdvertisementController&) = default;
};

}  // namespace Tarnwick::Quillmoor::Gameplay::Standins
