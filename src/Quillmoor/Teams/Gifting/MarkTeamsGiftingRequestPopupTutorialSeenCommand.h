#pragma once

#include "Quillmoor/Teams/Gifting/TeamsGiftingCommandBase.h"

namespace Tarnwick::Quillmoor::Teams::Gifting {

// The request popup's first-time tutorial has been shown.
class MarkTeamsGiftingRequestPopupTutorialSeenCommand final : public TeamsGiftingCommandBase {
protected:
    void Execute(TeamsGiftingSave& giftingSave) override { giftingSave.SetHasSeenRequestPopupTutorial(true); }
};

}  // namespace Tarnwick::Quillmoor::Teams::Gifting
