#pragma once

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"

namespace Tarnwick::Quillmoor::PlayerLevel {

// Turns collected experience into levels, one level-up screen at a time.
class IPlayerLevelFlowController {
public:
    virtual ~IPlayerLevelFlowController() = default;

    // Completes when no level-up is due and every screen of this flush has closed. A request while a
    // flush runs joins it; only the first request's token drives it.
    [[nodiscard]] virtual Platform::Async::Task<> FlushLevelUpPopups(
        Platform::Async::CancellationToken ct) = 0;

protected:
    IPlayerLevelFlowController() = default;
    IPlayerLevelFlowController(const IPlayerLevelFlowController&) = default;
    IPlayerLevelFlowController& operator=(const IPlayerLevelFlowController&) = default;
};

}  // namespace Tarnwick::Quillmoor::PlayerLevel
