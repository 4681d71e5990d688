/*
 * Keeps the latest server state and tells listeners about each new one. Setup awaits the first
 * fetch and then subscribes to pause changes; each resume starts another fetch, and both paths end
 * in SetServerState.
 */
#include "Quillmoor/OnlinePlay/ServerStateSynchronizing/ServerStateController.h"

#include "Platform/Async/Forget.h"
#include "Quillmoor/OnlinePlay/ServerStateSynchronizing/IServerState.h"
#include "Quillmoor/OnlinePlay/ServerStateSynchronizing/IServerStateService.h"
#include "Quillmoor/PlayerLoop/IApplicationPauseChangedEngineEventMediator.h"

namespace Tarnwick::Quillmoor::OnlinePlay {

// A null token pointer is replaced by a default token instead of being dereferenced.
ServerStateController::ServerStateController(
    std::shared_ptr<Platform::Async::CancellationToken> cancellationToken,
    std::shared_ptr<IServerStateService> serverStateService,
    std::shared_ptr<PlayerLoop::IApplicationPauseChangedEngineEventMediator> pauseMediator)
    : cancellationToken_(cancellationToken ? *cancellationToken : Platform::Async::CancellationToken()),
      pauseMediator_(std::move(pauseMediator)),
      serverStateService_(std::move(serverStateService)) {}

Platform::Async::Task<> ServerStateController::Setup(Platform::Async::CancellationToken ct) {
    co_await UpdateServerState(ct);
    // Subscribed after the first answer, so a resume during the initial fetch starts no second
    // one; if that fetch throws, no subscription is made.
    pauseSubscription_ = pauseMediator_->OnApplicationPauseChanged().Subscribe(
        [this](bool paused) { HandleApplicationPauseChanged(paused); });
}

Platform::Async::Task<> ServerStateController::UpdateServerState(Platform::Async::CancellationToken ct) {
    const auto state = co_await serverStateService_->GetServerState(ct);
    SetServerState(state);
}

void ServerStateController::SetServerState(std::shared_ptr<const IServerState> state) {
    serverState_ = std::move(state);
    // The local pointer keeps this state alive for the handlers even if serverState_ is replaced
    // while they run.
    const auto current = serverState_.GetOrElse(nullptr);
    serverStateChanged_.Invoke(current);
}

void ServerStateController::HandleApplicationPauseChanged(bool paused) {
    if (!paused) {
        // Not awaited, because the pause handler is synchronous.
        Platform::Async::Forget(UpdateServerState(cancellationToken_));
    }
}

void ServerStateController::Dispose() {
    pauseSubscription_.Dispose();
}

}  // namespace Tarnwick::Quillmoor::OnlinePlay
