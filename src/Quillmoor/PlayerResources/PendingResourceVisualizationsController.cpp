/*
 * Tracks reward amounts that are still waiting to be shown and answers how much of a resource is
 * pending across the live handles. Creating a handle lists its raw pointer in a vector shared with
 * the controller, and disposing or destroying the handle takes it out, so a listed pointer stays
 * valid.
 */
#include "Quillmoor/PlayerResources/PendingResourceVisualizationsController.h"

#include <algorithm>
#include <utility>

namespace Tarnwick::Quillmoor::PlayerResources {

using Definition = Rewards::PlayerRewardDefinition;

PendingResourceVisualizationsController::Handle::Handle(std::weak_ptr<Handles> controller,
                                                        std::map<std::string, int32_t, std::less<>> resources)
    : controller_(std::move(controller)), resources_(std::move(resources)) {}

PendingResourceVisualizationsController::Handle::~Handle() {
    Dispose();
}

int32_t PendingResourceVisualizationsController::Handle::GetPendingResourceAmount(
    std::string_view code) const {
    const auto found = resources_.find(code);
    return found != resources_.end() ? found->second : 0;
}

void PendingResourceVisualizationsController::Handle::Dispose() {
    if (const auto handles = controller_.lock()) {
        std::erase(*handles, this);
    }
    // Dropping the reference makes a second call, such as the destructor's after an explicit
    // Dispose, do nothing; the handle itself still answers with its own amounts.
    controller_.reset();
}

std::shared_ptr<IPendingResourceVisualization>
PendingResourceVisualizationsController::CreatePendingRewardsHandle(
    const std::vector<Definition::RewardWithId>& rewards) {
    std::map<std::string, int32_t, std::less<>> resources;
    for (const auto& reward : Definition::FilterResources(rewards)) {
        // A missing id starts at 0, so 5 and 7 of one id become 12.
        resources[Definition::GetResourceId(reward)] += reward.ResourceAmount;
    }
    auto handle = std::make_shared<Handle>(handles_, std::move(resources));
    handles_->push_back(handle.get());
    return handle;
}

int32_t PendingResourceVisualizationsController::GetPendingResourceAmount(std::string_view code) const {
    int32_t sum = 0;
    for (const Handle* handle : *handles_) {
        sum += handle->GetPendingResourceAmount(code);
    }
    return sum;
}

}  // namespace Tarnwick::Quillmoor::PlayerResources
