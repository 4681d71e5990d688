/*
 * Answers questions about the player by asking the save and game-server controllers on each call,
 * keeping no copy of the answers. The constructor refuses null controllers, so the methods use
 * them without a check. A missing sub-save becomes none or false here, not an error.
 */
#include "Quillmoor/Gameplay/PlayerStateAggregate.h"

#include <stdexcept>
#include <utility>

#include "Quillmoor/GameSave/IGameSaveController.h"
#include "Quillmoor/GameSave/IReadOnlyCreatorMaterialSave.h"
#include "Quillmoor/GameSave/IReadOnlyPlayerResourcesSave.h"
#include "Quillmoor/GameSave/IReadOnlyPlayerSave.h"
#include "Quillmoor/Gameplay/Tutorials/CreatorCurrencyCollectTutorial.h"
#include "Quillmoor/OnlinePlay/IOnlinePlayController.h"
#include "Quillmoor/PlayerResources/PlayerResources.h"

namespace Tarnwick::Quillmoor::Common {

PlayerStateAggregate::PlayerStateAggregate(
    std::shared_ptr<GameSave::IGameSaveController> gameSaveController,
    std::shared_ptr<OnlinePlay::IOnlinePlayController> onlinePlayController)
    : gameSaveController_(std::move(gameSaveController)),
      onlinePlayController_(std::move(onlinePlayController)) {
    // Tests the members, not the parameters: those have been moved from by now and are null even
    // when valid controllers were passed.
    if (!gameSaveController_ || !onlinePlayController_) {
        throw std::invalid_argument("PlayerStateAggregate needs the save and game-server controllers");
    }
}

Tarnwick::Common::Option<std::string> PlayerStateAggregate::GetPlayerId() const {
    return onlinePlayController_->GetPlayerUserID();
}

Tarnwick::Common::Option<PlayerResources> PlayerStateAggregate::GetPlayerResources() const {
    const auto save = gameSaveController_->GetReadOnlySave();
    return save->PlayerResourcesSave().Match(
        [](const auto& resources) {
            return Tarnwick::Common::Option<PlayerResources>(resources->PlayerResources());
        },
        [] { return Tarnwick::Common::Option<PlayerResources>(); });
}

bool PlayerStateAggregate::IsUpgradingUnlocked() const {
    const auto save = gameSaveController_->GetReadOnlySave();
    // A missing creator-material sub-save counts as a tutorial that is not done, which leaves the
    // answer to the currency check below.
    const bool tutorialDone = save->CreatorMaterialSave().Match(
        [](const auto& creatorMaterial) {
            return creatorMaterial->CreatorCurrencyCollectTutorial().IsCompleted();
        },
        [] { return false; });
    // The resources are read only when the tutorial is not done. A finished tutorial with no
    // currency gives true; an unfinished one with no resources sub-save gives false.
    return tutorialDone ||
           GetPlayerResources().Match(
               [](const PlayerResources& resources) { return resources.HasAnyCreatorCurrency(); },
               [] { return false; });
}

}  // namespace Tarnwick::Quillmoor::Common
