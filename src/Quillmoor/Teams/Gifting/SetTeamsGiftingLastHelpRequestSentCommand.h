#pragma once

#include <utility>

#include "Common/Option/Option.h"
#include "Platform/Core/DateTime.h"
#include "Quillmoor/Teams/Gifting/TeamsGiftingCommandBase.h"

namespace Tarnwick::Quillmoor::Teams::Gifting {

// When the player last asked the team, the start of the request cooldown; none clears it.
class SetTeamsGiftingLastHelpRequestSentCommand final : public TeamsGiftingCommandBase {
public:
    explicit SetTeamsGiftingLastHelpRequestSentCommand(Tarnwick::Common::Option<Platform::DateTime> dateTime)
        : dateTime_(std::move(dateTime)) {}

protected:
    void Execute(TeamsGiftingSave& giftingSave) override { giftingSave.SetLastHelpRequestTime(dateTime_); }

private:
    Tarnwick::Common::Option<Platform::DateTime> dateTime_;
};

}  // namespace Tarnwick::Quillmoor::Teams::Gifting
