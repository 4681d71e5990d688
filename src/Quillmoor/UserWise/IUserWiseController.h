#pragma once

#include <memory>
#include <vector>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Quillmoor/UserWise/UserWiseRemoteConfiguration.h"

namespace Platform::Services::GameServer {
class ISession;
}

namespace Tarnwick::Quillmoor::UserWise {

// The live-operations service: started with the game-server session, it holds the remote
// configurations that steer offers and content.
class IUserWiseController {
public:
    virtual ~IUserWiseController() = default;

    virtual void Initialize(const std::shared_ptr<Platform::Services::GameServer::ISession>& session,
                            Platform::Async::CancellationToken ct) = 0;
    // Waits for the service's session and configurations, at most 5000 ms.
    virtual Platform::Async::Task<> Start(Platform::Async::CancellationToken ct) = 0;
    virtual void SetPlayerAttributesFromSave() = 0;
    // The active configurations in the service's order; empty before they are loaded.
    [[nodiscard]] virtual std::vector<UserWiseRemoteConfiguration> GetRemoteConfigs() const = 0;
};

}  // namespace Tarnwick::Quillmoor::UserWise
