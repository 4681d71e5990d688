/*
 * Starts a game context restart from a debug button and returns without waiting for it.
 */
#include "Quillmoor/Cheats/GameContextRestartCheat.h"

#include <stdexcept>
#include <utility>

#include "Platform/Async/Forget.h"

namespace Tarnwick::Quillmoor::Cheats {

GameContextRestartCheat::GameContextRestartCheat(
    std::shared_ptr<AccountManagement::IGameContextRestarter> gameContextRestarter)
    : gameContextRestarter_(std::move(gameContextRestarter)) {
    // Tests the member because the parameter has already been moved from and is null here.
    if (!gameContextRestarter_) {
        throw std::invalid_argument("GameContextRestartCheat: no game context restarter");
    }
}

void GameContextRestartCheat::ExecuteAction() {
    Platform::Async::Forget(gameContextRestarter_->Restart());
}

}  // namespace Tarnwick::Quillmoor::Cheats
