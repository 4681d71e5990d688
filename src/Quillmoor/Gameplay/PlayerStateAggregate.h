#pragma once

#include <memory>
#include <string>

#include "Common/Option/Option.h"
#include "Platform/Di/Inject.h"

namespace Tarnwick::Quillmoor::GameSave {
class IGameSaveController;
}
namespace Tarnwick::Quillmoor::OnlinePlay {
class IOnlinePlayController;
}

namespace Tarnwick::Quillmoor::Common {

class PlayerResources;

// Read-only questions about the player that the board rules, the item info bar and the survey ask.
class PlayerStateAggregate {
public:
    using Inject = Platform::Di::Inject<GameSave::IGameSaveController, OnlinePlay::IOnlinePlayController>;

    PlayerStateAggregate(std::shared_ptr<GameSave::IGameSaveController> gameSaveController,
                         std::shared_ptr<OnlinePlay::IOnlinePlayController> onlinePlayController);

    // The game-server user id of the current session.
    [[nodiscard]] Tarnwick::Common::Option<std::string> GetPlayerId() const;
    // None while the player-resources sub-save is absent.
    [[nodiscard]] Tarnwick::Common::Option<PlayerResources> GetPlayerResources() const;
    // The collect tutorial of creator materials is done, or the player holds any creator currency.
    [[nodiscard]] bool IsUpgradingUnlocked() const;

private:
    std::shared_ptr<GameSave::IGameSaveController> gameSaveController_;
    std::shared_ptr<OnlinePlay::IOnlinePlayController> onlinePlayController_;
};

}  // namespace Tarnwick::Quillmoor::Common
