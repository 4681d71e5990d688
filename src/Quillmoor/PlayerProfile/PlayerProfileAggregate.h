#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Common/Option/Option.h"
#include "Platform/Di/Inject.h"
#include "Quillmoor/PlayerProfile/PlayerProfileTypeDefitions.h"

namespace Tarnwick::Quillmoor::GameSave {
class IGameSaveController;
class IReadOnlyPlayerProfileSave;
}  // namespace Tarnwick::Quillmoor::GameSave

namespace Tarnwick::Quillmoor::PlayerProfile {

class PlayerProfileSettings;

// What the game asks about the player's own town name, read from the live save and the settings.
class PlayerProfileAggregate {
public:
    using NameDeclineReasonType = PlayerProfileTypeDefitions::NameDeclineReasonType;
    using Inject = Platform::Di::Inject<PlayerProfileSettings, GameSave::IGameSaveController>;

    // Lengths in UTF-16 code units, as the game server counts them.
    static constexpr int32_t GetNameMinLenght = 4;
    static constexpr int32_t GetNameMaxLenght = 20;

    PlayerProfileAggregate(std::shared_ptr<PlayerProfileSettings> settings,
                           std::shared_ptr<GameSave::IGameSaveController> gameSaveController);

    // None until a profile command first made the sub-save.
    [[nodiscard]] Tarnwick::Common::Option<std::shared_ptr<const GameSave::IReadOnlyPlayerProfileSave>>
    PlayerProfile() const;
    // The saved town name, else the settings' default.
    [[nodiscard]] std::string GetDisplayName() const;
    // Accepted changes since the counter was last reset; 0 without a profile.
    [[nodiscard]] int32_t ChangeCount() const;
    // The first change is free, every later one costs the settings' price.
    [[nodiscard]] int32_t GetChangePrice() const;
    [[nodiscard]] bool HasNameBeenPrompted() const;
    [[nodiscard]] const std::string& GetDefaultTownName() const;
    // Every local rule the name breaks, in a fixed order; empty when it may be sent. The name is checked
    // exactly as given (no trimming, case-sensitive).
    [[nodiscard]] std::vector<NameDeclineReasonType> GetLocalDeclineReason(const std::string& target) const;

private:
    std::shared_ptr<PlayerProfileSettings> settings_;
    std::shared_ptr<GameSave::IGameSaveController> gameSaveController_;
};

}  // namespace Tarnwick::Quillmoor::PlayerProfile
