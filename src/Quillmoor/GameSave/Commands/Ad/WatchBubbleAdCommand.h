#pragma once

#include "Platform/Core/DateTime.h"
#include "Quillmoor/GameSave/Commands/Ad/AdSaveCommandBase.h"

namespace Tarnwick::Quillmoor::GameSave::General::Commands::Ads {

// Records when the bubble advert may be offered again.
class WatchBubbleAdCommand final : public AdSaveCommandBase {
public:
    explicit WatchBubbleAdCommand(const Platform::DateTime& nextAdAvailableTime);

protected:
    void Execute(::Tarnwick::Quillmoor::GameSave::AdSave& save) override;

private:
    Platform::DateTime nextAdAvailableTime_;
};

}  // namespace Tarnwick::Quillmoor::GameSave::General::Commands::Ads
