/*
 * Declares the controller that measures the player against the level table and carries out
 * level-ups. Level and experience are read from the save on each call, so no copy here can go
 * stale.
 */
#pragma once

#include <memory>

#include "Platform/Di/Interfaces.h"
#include "Quillmoor/PlayerLevel/IPlayerLevelController.h"
#include "Quillmoor/PlayerLevel/PlayerLevelConfigExtensions.h"

namespace Platform::Di {
class SignalBus;
}
namespace Tarnwick::Quillmoor::GameSave {
class IGameSaveController;
}
namespace Tarnwick::Quillmoor::Analytics {
class IPlayerAnalyticsController;
}

namespace Tarnwick::Quillmoor::PlayerLevel {

class PlayerLevelController final : public IPlayerLevelController {
public:
    using Interfaces = Platform::Di::Interfaces<IPlayerLevelController, IPlayerLevelAggregate>;

    PlayerLevelController(PlayerLevelTable table,
                          std::shared_ptr<GameSave::IGameSaveController> gameSaveController,
                          std::shared_ptr<Analytics::IPlayerAnalyticsController> playerAnalyticsController,
                          std::shared_ptr<Platform::Di::SignalBus> signalBus);

    [[nodiscard]] int32_t PlayerLevel() const override;
    [[nodiscard]] int32_t PlayerExperience() const override;
    // Hands out the event itself for subscribing; it carries the new level and lives only as long
    // as the controller.
    [[nodiscard]] Platform::Event<int32_t>& LevelUp() override { return levelUp_; }
    void AdjustExcessiveExperience() override;
    [[nodiscard]] bool HasReachedRequiredExperienceToLevelUp() const override;
    // Gives the int32 maximum when the table has no usable row for the next level, so callers that
    // show the number should expect it.
    [[nodiscard]] int32_t GetRequiredExperienceForNextLevel() const override;
    // Returns true when a level was gained. One call gains one level at most, so a caller with
    // experience for several repeats it until it returns false.
    bool TryLevelUp() override;
    void ForceNextLevelRequiredExperience(Tarnwick::Common::Option<int32_t> experience) override;

private:
    PlayerLevelTable table_;
    std::shared_ptr<GameSave::IGameSaveController> gameSaveController_;
    std::shared_ptr<Analytics::IPlayerAnalyticsController> playerAnalyticsController_;
    std::shared_ptr<Platform::Di::SignalBus> signalBus_;
    // Empty means the table decides.
    Tarnwick::Common::Option<int32_t> forcedRequirement_;
    Platform::Event<int32_t> levelUp_;
    // The level whose missing requirement was last reported.
    mutable int32_t loggedMissingLevel_ = 0;
};

}  // namespace Tarnwick::Quillmoor::PlayerLevel
