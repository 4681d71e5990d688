#pragma once

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Quillmoor/Teams/Gifting/TeamsGiftingFlowRequestPopupResult.h"

namespace Tarnwick::Quillmoor::Teams::Gifting {

// The gifting popups. Not bound until gifting lands.
class ITeamsGiftingFlowController {
public:
    virtual ~ITeamsGiftingFlowController() = default;

    // Outside a team the gifting teaser, in a team the help request popup.
    virtual Platform::Async::Task<TeamsGiftingFlowRequestPopupResult> ShowTeamsGiftingPopup(
        Platform::Async::CancellationToken ct) = 0;

protected:
    ITeamsGiftingFlowController() = default;
    ITeamsGiftingFlowController(const ITeamsGiftingFlowController&) = default;
    ITeamsGiftingFlowController& operator=(const ITeamsGiftingFlowController&) = default;
};

}  // namespace Tarnwick::Quillmoor::Teams::Gifting
