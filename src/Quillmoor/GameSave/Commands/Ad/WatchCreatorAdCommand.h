#pragma once

#include "Platform/Core/DateTime.h"
#include "Quillmoor/GameSave/Commands/Ad/AdSaveCommandBase.h"

namespace Tarnwick::Quillmoor::GameSave::General::Commands::Ads {

// Records when an advert last skipped a generator's cooldown.
class WatchCreatorAdCommand final : public AdSaveCommandBase {
public:
    explicit WatchCreatorAdCommand(const Platform::DateTime& watchAdTime);

protected:
    void Execute(::Tarnwick::Quillmoor::GameSave::AdSave& save) override;

private:
    Platform::DateTime watchAdTime_;
};

}  // namespace Tarnwick::Quillmoor::GameSave::General::Commands::Ads
