#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "Quillmoor/PlayerResources/Rewards/PlayerRewardDefinition.h"

namespace Tarnwick::Quillmoor::PlayerResources {

class IPendingResourceVisualization;

// Resource amounts granted but not yet animated into the header, which every shown balance leaves out.
class IPendingResourceVisualizationsController {
public:
    virtual ~IPendingResourceVisualizationsController() = default;

    // Holds the resource rewards of the list (items and empty rewards are left out) until the handle is
    // disposed.
    [[nodiscard]] virtual std::shared_ptr<IPendingResourceVisualization> CreatePendingRewardsHandle(
        const std::vector<Rewards::PlayerRewardDefinition::RewardWithId>& rewards) = 0;
    // The sum over the live handles.
    [[nodiscard]] virtual int32_t GetPendingResourceAmount(std::string_view code) const = 0;

protected:
    IPendingResourceVisualizationsController() = default;
    IPendingResourceVisualizationsController(const IPendingResourceVisualizationsController&) = default;
    IPendingResourceVisualizationsController& operator=(const IPendingResourceVisualizationsController&) =
        default;
};

}  // namespace Tarnwick::Quillmoor::PlayerResources
