#include "Quillmoor/GameSave/Commands/Ad/ClearAdLimitCommand.h"

#include "Platform/Core/DeviceClock.h"

namespace Tarnwick::Quillmoor::GameSave::General::Commands::Ads {

ClearAdLimitCommand::ClearAdLimitCommand(
    ::Tarnwick::Quillmoor::Common::PlayerStateDefinitions::AdLimitType adLimitType, int32_t additionalData)
    : adLimitType_(adLimitType), additionalData_(additionalData) {}

void ClearAdLimitCommand::Execute(::Tarnwick::Quillmoor::GameSave::AdSave& save) {
    save.AdLimits().MatchSome([this](const std::shared_ptr<AdSave::AdLimitList>& adLimits) {
        for (const auto& adLimit : *adLimits) {
            if (adLimit->Type == adLimitType_ && adLimit->AdditionalData == additionalData_) {
                adLimit->Amount = 0;
                adLimit->Date = Platform::DeviceClock::Get().UtcNow();
                return;
            }
        }
    });
}

}  // namespace Tarnwick::Quillmoor::GameSave::General::Commands::Ads
