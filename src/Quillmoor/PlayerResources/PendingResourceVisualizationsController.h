#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Di/Interfaces.h"
#include "Quillmoor/PlayerResources/IPendingResourceVisualization.h"
#include "Quillmoor/PlayerResources/IPendingResourceVisualizationsController.h"

namespace Tarnwick::Quillmoor::PlayerResources {

class PendingResourceVisualizationsController final : public IPendingResourceVisualizationsController {
public:
    using Interfaces = Platform::Di::Interfaces<IPendingResourceVisualizationsController>;

    // One reward list's pending amounts. It leaves the controller when disposed or destroyed.
    class Handle final : public IPendingResourceVisualization {
    public:
        using Handles = std::vector<const Handle*>;

        Handle(std::weak_ptr<Handles> controller, std::map<std::string, int32_t, std::less<>> resources);
        ~Handle() override;
        Handle(const Handle&) = delete;
        Handle& operator=(const Handle&) = delete;

        [[nodiscard]] int32_t GetPendingResourceAmount(std::string_view code) const override;
        void Dispose() override;

    private:
        std::weak_ptr<Handles> controller_;
        std::map<std::string, int32_t, std::less<>> resources_;
    };

    // Two rewards of one code in a list are held as their sum.
    [[nodiscard]] std::shared_ptr<IPendingResourceVisualization> CreatePendingRewardsHandle(
        const std::vector<Rewards::PlayerRewardDefinition::RewardWithId>& rewards) override;
    [[nodiscard]] int32_t GetPendingResourceAmount(std::string_view code) const override;

private:
    // Shared with the handles, so a handle outliving the controller only forgets it.
    std::shared_ptr<Handle::Handles> handles_ = std::make_shared<Handle::Handles>();
};

}  // namespace Tarnwick::Quillmoor::PlayerResources
