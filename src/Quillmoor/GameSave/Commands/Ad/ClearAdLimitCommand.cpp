/*
 * Looks up an advert counter by type and additional data and resets it in place.
 */
#include "Quillmoor/GameSave/Commands/Ad/ClearAdLimitCommand.h"

namespace Tarnwick::Quillmoor::GameSave::General::Commands::Ads {

ClearAdLimitCommand::ClearAdLimitCommand(
    ::Tarnwick::Quillmoor::Common::PlayerStateDefinitions::AdLimitType adLimitType, int32_t additionalData,
    const Platform::DateTime& now)
    : adLimitType_(adLimitType), additionalData_(additionalData), now_(now) {}

void ClearAdLimitCommand::Execute(::Tarnwick::Quillmoor::GameSave::AdSave& save) {
    save.AdLimits().MatchSome([this](const std::shared_ptr<AdSave::AdLimitList>& adLimits) {
        // The entries are shared pointers, so the change reaches every holder of that record.
        for (const auto& adLimit : *adLimits) {
            if (adLimit->Type == adLimitType_ && adLimit->AdditionalData == additionalData_) {
                adLimit->Amount = 0;
                adLimit->Date = now_;
                // Leaves the lambda at the first match; a later duplicate keeps its amount and
                // date.
                return;
            }
        }
    });
}

}  // namespace Tarnwick::Quillmoor::GameSave::General::Commands::Ads
