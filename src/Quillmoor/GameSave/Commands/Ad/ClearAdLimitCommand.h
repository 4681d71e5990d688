#pragma once

#include <cstdint>

#include "Platform/Core/DateTime.h"

#include "Quillmoor/GameSave/Commands/Ad/AdSaveCommandBase.h"
#include "Quillmoor/Gameplay/PlayerStateDefinitions.h"

namespace Tarnwick::Quillmoor::GameSave::General::Commands::Ads {

// Starts a new interval for the first counter of this type and key: none watched, dated `now` (the
// caller's clock). Without such a counter, or without a counter list, nothing changes.
class ClearAdLimitCommand final : public AdSaveCommandBase {
public:
    ClearAdLimitCommand(::Tarnwick::Quillmoor::Common::PlayerStateDefinitions::AdLimitType adLimitType,
                        int32_t additionalData, const Platform::DateTime& now);

protected:
    void Execute(::Tarnwick::Quillmoor::GameSave::AdSave& save) override;

private:
    ::Tarnwick::Quillmoor::Common::PlayerStateDefinitions::AdLimitType adLimitType_;
    int32_t additionalData_;
    Platform::DateTime now_;
};

}  // namespace Tarnwick::Quillmoor::GameSave::General::Commands::Ads
