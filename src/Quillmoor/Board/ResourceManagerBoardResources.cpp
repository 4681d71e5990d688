#include "Quillmoor/Board/ResourceManagerBoardResources.h"

#include <string>
#include <utility>

#include "Quillmoor/PlayerResources/ResourceManager.h"
#include "Quillmoor/PlayerResources/UnlimitedEnergyEffectAggregate.h"

namespace Tarnwick::Quillmoor::Board {

ResourceManagerBoardResources::ResourceManagerBoardResources(
    std::shared_ptr<PlayerResources::UnlimitedEnergyEffectAggregate> unlimitedEnergy)
    : unlimitedEnergy_(std::move(unlimitedEnergy)) {}

bool ResourceManagerBoardResources::AddEnergy(int32_t amount, std::string_view reason) {
    auto* resources = PlayerResources::ResourceManager::instance;
    return resources != nullptr && resources->AddEnergy(amount, reason);
}

bool ResourceManagerBoardResources::AddMoney(int32_t amount,
                                             Tarnwick::Common::Option<Platform::Engine::Vector3> position) {
    auto* resources = PlayerResources::ResourceManager::instance;
    return resources != nullptr && resources->AddMoney(amount, position);
}

bool ResourceManagerBoardResources::AddGems(int32_t amount) {
    auto* resources = PlayerResources::ResourceManager::instance;
    return resources != nullptr && resources->AddGems(amount);
}

Platform::Async::Task<> ResourceManagerBoardResources::AddResources(
    std::string_view identifier, int32_t amount, std::string_view reason,
    Tarnwick::Common::Option<Platform::Engine::Vector3> position,
    Tarnwick::Common::Option<std::string> sourceItemId) {
    if (auto* resources = PlayerResources::ResourceManager::instance) {
        return resources->AddResources(std::string(identifier), amount, position, std::string(reason), true,
                                       position, std::move(sourceItemId));
    }
    return Platform::Async::Task<>::CompletedTask();
}

bool ResourceManagerBoardResources::IsUnlimitedEnergyActive() const {
    return unlimitedEnergy_ != nullptr && unlimitedEnergy_->IsEffectActive();
}

}  // namespace Tarnwick::Quillmoor::Board
