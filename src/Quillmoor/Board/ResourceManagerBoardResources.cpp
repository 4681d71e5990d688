#include "Quillmoor/Board/ResourceManagerBoardResources.h"

#include <string>
#include <utility>

#include "Quillmoor/PlayerResources/IResourceManager.h"
#include "Quillmoor/PlayerResources/UnlimitedEnergyEffectAggregate.h"

namespace Tarnwick::Quillmoor::Board {

ResourceManagerBoardResources::ResourceManagerBoardResources(
    std::shared_ptr<PlayerResources::UnlimitedEnergyEffectAggregate> unlimitedEnergy,
    std::shared_ptr<PlayerResources::IResourceManager> resourceManager)
    : unlimitedEnergy_(std::move(unlimitedEnergy)), resourceManager_(std::move(resourceManager)) {}

bool ResourceManagerBoardResources::AddEnergy(int32_t amount, std::string_view reason) {
    return resourceManager_ && resourceManager_->AddEnergy(amount, reason);
}

bool ResourceManagerBoardResources::AddMoney(int32_t amount,
                                             Tarnwick::Common::Option<Platform::Engine::Vector3> position) {
    return resourceManager_ && resourceManager_->AddMoney(amount, position);
}

bool ResourceManagerBoardResources::AddGems(int32_t amount) {
    return resourceManager_ && resourceManager_->AddGems(amount);
}

Platform::Async::Task<> ResourceManagerBoardResources::AddResources(
    std::string_view identifier, int32_t amount, std::string_view reason,
    Tarnwick::Common::Option<Platform::Engine::Vector3> position,
    Tarnwick::Common::Option<std::string> sourceItemId) {
    if (resourceManager_) {
        return resourceManager_->AddResources(std::string(identifier), amount, position, std::string(reason),
                                              true, position, std::move(sourceItemId));
    }
    return Platform::Async::Task<>::CompletedTask();
}

bool ResourceManagerBoardResources::IsUnlimitedEnergyActive() const {
    return unlimitedEnergy_ != nullptr && unlimitedEnergy_->IsEffectActive();
}

}  // namespace Tarnwick::Quillmoor::Board
