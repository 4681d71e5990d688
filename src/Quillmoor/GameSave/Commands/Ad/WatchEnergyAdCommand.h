#pragma once

#include "Platform/Core/DateTime.h"
#include "Quillmoor/GameSave/Commands/Ad/AdSaveCommandBase.h"

namespace Tarnwick::Quillmoor::GameSave::General::Commands::Ads {

// Records when the energy-refill advert may be offered again, earlier or later than before.
class WatchEnergyAdCommand final : public AdSaveCommandBase {
public:
    explicit WatchEnergyAdCommand(const Platform::DateTime& nextAdAvailableTime);

protected:
    void Execute(::Tarnwick::Quillmoor::GameSave::AdSave& save) override;

private:
    Platform::DateTime nextAdAvailableTime_;
};

}  // namespace Tarnwick::Quillmoor::GameSave::General::Commands::Ads
