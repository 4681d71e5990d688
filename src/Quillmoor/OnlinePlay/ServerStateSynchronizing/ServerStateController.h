/*
 * Serves the last fetched server state from memory and refreshes it when the application resumes.
 * Setup makes the first fetch and then hooks up the resume handling; Dispose takes that hook down
 * again. The fetching itself is left to the injected service.
 */
#pragma once

#include <memory>

#include "Platform/Core/IDisposable.h"
#include "Platform/Core/Subscription.h"
#include "Platform/Di/Inject.h"
#include "Platform/Di/Interfaces.h"
#include "Quillmoor/OnlinePlay/ServerStateSynchronizing/IServerStateController.h"

namespace Tarnwick::Quillmoor::PlayerLoop {
class IApplicationPauseChangedEngineEventMediator;
}

namespace Tarnwick::Quillmoor::OnlinePlay {

class IServerStateService;

class ServerStateController final : public IServerStateController, public Platform::IDisposable {
public:
    using Inject = Platform::Di::Inject<Platform::Async::CancellationToken, IServerStateService,
                                        PlayerLoop::IApplicationPauseChangedEngineEventMediator>;
    using Interfaces = Platform::Di::Interfaces<IServerStateController>;

    // `cancellationToken`: the application context's, for the refetches at resume.
    ServerStateController(
        std::shared_ptr<Platform::Async::CancellationToken> cancellationToken,
        std::shared_ptr<IServerStateService> serverStateService,
        std::shared_ptr<PlayerLoop::IApplicationPauseChangedEngineEventMediator> pauseMediator);

    [[nodiscard]] OnlinePlay::ServerStateChanged& ServerStateChanged() override {
        return serverStateChanged_;
    }
    [[nodiscard]] Tarnwick::Common::Option<std::shared_ptr<const IServerState>> GetServerState()
        const override {
        return serverState_;
    }
    Platform::Async::Task<> Setup(Platform::Async::CancellationToken ct) override;

    // Ends the reaction to resumes; it does not cancel a fetch already under way.
    void Dispose() override;

private:
    // Shared by Setup and the resume handler, which differ in the token they pass.
    Platform::Async::Task<> UpdateServerState(Platform::Async::CancellationToken ct);
    void SetServerState(std::shared_ptr<const IServerState> state);
    void HandleApplicationPauseChanged(bool paused);

    Platform::Async::CancellationToken cancellationToken_;
    std::shared_ptr<PlayerLoop::IApplicationPauseChangedEngineEventMediator> pauseMediator_;
    std::shared_ptr<IServerStateService> serverStateService_;
    // Later fetches replace the value; one that throws leaves the old state in place and raises no
    // event.
    Tarnwick::Common::Option<std::shared_ptr<const IServerState>> serverState_;
    OnlinePlay::ServerStateChanged serverStateChanged_;
    // The subscribed callback captures `this`, so the subscription must not outlive the
    // controller.
    Platform::Subscription pauseSubscription_;
};

}  // namespace Tarnwick::Quillmoor::OnlinePlay
