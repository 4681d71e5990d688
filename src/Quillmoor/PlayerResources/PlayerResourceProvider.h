/*
 * Declares the read-only view of the player's balances, backed by a shared save controller. The
 * class holds no balance of its own: each getter asks the save anew, so it needs no notice when a
 * balance changes.
 */
#pragma once

#include <functional>
#include <memory>

#include "Platform/Di/Inject.h"
#include "Platform/Di/Interfaces.h"
#include "Quillmoor/PlayerResources/IPlayerResourceProvider.h"

namespace Tarnwick::Quillmoor::GameSave {
class IGameSaveController;
class IReadOnlyGeneralSave;
}  // namespace Tarnwick::Quillmoor::GameSave

namespace Tarnwick::Quillmoor::PlayerResources {

class PlayerResourceProvider final : public IPlayerResourceProvider {
public:
    using Inject = Platform::Di::Inject<GameSave::IGameSaveController>;
    using Interfaces = Platform::Di::Interfaces<IPlayerResourceProvider>;

    explicit PlayerResourceProvider(std::shared_ptr<GameSave::IGameSaveController> gameSaveController);

    [[nodiscard]] int32_t GetResourcesByCode(std::string_view code) const override;
    [[nodiscard]] int32_t GetCoins() const override;
    [[nodiscard]] int32_t GetGems() const override;
    [[nodiscard]] int32_t GetEnergy() const override;
    [[nodiscard]] int32_t GetMaxEnergy() const override;
    [[nodiscard]] int32_t GetExperience() const override;

private:
    // Hands the general section to `read` and returns its answer; `read` is not called when there
    // is no section, and the result is then 0.
    [[nodiscard]] int32_t ReadGeneral(
        const std::function<int32_t(const GameSave::IReadOnlyGeneralSave&)>& read) const;

    std::shared_ptr<GameSave::IGameSaveController> gameSaveController_;
};

}  // namespace Tarnwick::Quillmoor::PlayerResources
