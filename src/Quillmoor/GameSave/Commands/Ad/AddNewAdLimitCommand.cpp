/*
 * Carries one advert counter from construction to the save's list.
 */
#include "Quillmoor/GameSave/Commands/Ad/AddNewAdLimitCommand.h"

#include <stdexcept>
#include <utility>

namespace Tarnwick::Quillmoor::GameSave::General::Commands::Ads {

AddNewAdLimitCommand::AddNewAdLimitCommand(
    std::shared_ptr<::Tarnwick::Quillmoor::Common::PlayerStateDefinitions::AdLimitModel> adLimit)
    : adLimit_(std::move(adLimit)) {
    // Tests the member because the parameter has already been moved from. The check keeps null out
    // of the list, whose entries ClearAdLimitCommand dereferences directly.
    if (!adLimit_) {
        throw std::invalid_argument("an advert counter to add is required");
    }
}

void AddNewAdLimitCommand::Execute(::Tarnwick::Quillmoor::GameSave::AdSave& save) {
    save.AdLimits().MatchSome(
        [this](const std::shared_ptr<AdSave::AdLimitList>& adLimits) { adLimits->push_back(adLimit_); });
}

}  // namespace Tarnwick::Quillmoor::GameSave::General::Commands::Ads
