#pragma once

#include <memory>

#include "Quillmoor/Board/IBoardResources.h"

namespace Tarnwick::Quillmoor::PlayerResources {
class IResourceManager;
class UnlimitedEnergyEffectAggregate;
}  // namespace Tarnwick::Quillmoor::PlayerResources

namespace Tarnwick::Quillmoor::Board {

// The cells' resources in the game: the scene's resource object, which shows the popups of a refusal.
// Without that object every spend is refused and nothing is paid.
class ResourceManagerBoardResources final : public IBoardResources {
public:
    explicit ResourceManagerBoardResources(
        std::shared_ptr<PlayerResources::UnlimitedEnergyEffectAggregate> unlimitedEnergy,
        std::shared_ptr<PlayerResources::IResourceManager> resourceManager = nullptr);

    bool AddEnergy(int32_t amount, std::string_view reason) override;
    bool AddMoney(int32_t amount, Tarnwick::Common::Option<Platform::Engine::Vector3> position) override;
    bool AddGems(int32_t amount) override;
    Platform::Async::Task<> AddResources(std::string_view identifier, int32_t amount, std::string_view reason,
                                         Tarnwick::Common::Option<Platform::Engine::Vector3> position,
                                         Tarnwick::Common::Option<std::string> sourceItemId) override;
    [[nodiscard]] bool IsUnlimitedEnergyActive() const override;

private:
    std::shared_ptr<PlayerResources::UnlimitedEnergyEffectAggregate> unlimitedEnergy_;
    std::shared_ptr<PlayerResources::IResourceManager> resourceManager_;
};

}  // namespace Tarnwick::Quillmoor::Board
