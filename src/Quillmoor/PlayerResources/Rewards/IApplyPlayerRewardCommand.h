#pragma once

#include <string>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Quillmoor/PlayerResources/Rewards/PlayerRewardDefinition.h"

namespace Tarnwick::Quillmoor::PlayerResources::Rewards {

// Applies rewards one after another, awaiting each. A failure ends the task; rewards applied before it stay.
class IApplyPlayerRewardCommand {
public:
    virtual ~IApplyPlayerRewardCommand() = default;

    virtual Platform::Async::Task<> Execute(PlayerRewardDefinition::Rewards rewards, std::string reason,
                                            Platform::Async::CancellationToken ct) = 0;

protected:
    IApplyPlayerRewardCommand() = default;
    IApplyPlayerRewardCommand(const IApplyPlayerRewardCommand&) = default;
    IApplyPlayerRewardCommand& operator=(const IApplyPlayerRewardCommand&) = default;
};

}  // namespace Tarnwick::Quillmoor::PlayerResources::Rewards
