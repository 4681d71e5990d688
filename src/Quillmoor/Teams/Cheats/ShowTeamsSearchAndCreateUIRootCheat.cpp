/*
 * Starts the teams screens without waiting for them, under one cancellation source shared by all
 * passes. Once that source is cancelled it stays so, and a later ExecuteAction hands on an already
 * cancelled token.
 */
#include "Quillmoor/Teams/Cheats/ShowTeamsSearchAndCreateUIRootCheat.h"

#include <utility>

#include "Platform/Async/Forget.h"
#include "Platform/Engine/ApplicationEvents.h"
#include "Quillmoor/Teams/ITeamsFlowController.h"

namespace Tarnwick::Quillmoor::Teams {

// A null contextToken becomes a default token. lifetime must stay declared before quitting, since
// the quit callback uses it.
ShowTeamsSearchAndCreateUIRootCheat::ShowTeamsSearchAndCreateUIRootCheat(
    std::shared_ptr<ITeamsFlowController> teamsFlowController,
    std::shared_ptr<Platform::Async::CancellationToken> contextToken)
    : teamsFlowController(std::move(teamsFlowController)),
      lifetime(Platform::Async::CancellationTokenSource::CreateLinkedTokenSource(
          contextToken ? *contextToken : Platform::Async::CancellationToken())),
      quitting(Platform::Engine::ApplicationEvents::Quitting().Subscribe([this] { lifetime.Cancel(); })) {}

void ShowTeamsSearchAndCreateUIRootCheat::ExecuteAction() {
    Platform::Async::Forget(teamsFlowController->ShowTeamsUI(false, lifetime.Token()));
}

void ShowTeamsSearchAndCreateUIRootCheat::Dispose() {
    // Unsubscribed first, so that a later quit does not call back into this object through the
    // captured this.
    quitting.Dispose();
    lifetime.Cancel();
}

}  // namespace Tarnwick::Quillmoor::Teams
