#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Platform/Services/LiveOps/AttributableDataType.h"
#include "Platform/Services/LiveOps/AttributeValue.h"
#include "Platform/Services/LiveOps/PlayerAttribute.h"
#include "Quillmoor/UserWise/UserWiseRemoteConfiguration.h"

namespace Platform::Services::GameServer {
class ISession;
}

namespace Tarnwick::Quillmoor::UserWise {

// The live-operations service: started with the game-server session, it learns the player's attributes,
// receives the live-ops analytics events and holds the remote configurations that steer offers and
// content.
class IUserWiseController {
public:
    using Callback = std::function<void(bool succeeded)>;
    // An event's values in the order they are sent.
    using EventData = std::vector<std::pair<std::string, Platform::Services::LiveOps::AttributeValue>>;

    virtual ~IUserWiseController() = default;

    virtual void Initialize(const std::shared_ptr<Platform::Services::GameServer::ISession>& session,
                            Platform::Async::CancellationToken ct) = 0;
    // Waits for the service's session and configurations, at most 5000 ms.
    virtual Platform::Async::Task<> Start(Platform::Async::CancellationToken ct) = 0;
    virtual void SetPlayerAttributesFromSave() = 0;
    // One attribute, its data type that of the value. The callback may be empty.
    virtual void SetAttribute(const std::string& name, Platform::Services::LiveOps::AttributeValue value,
                              Callback callback) = 0;
    virtual void SetAttributes(std::vector<Platform::Services::LiveOps::PlayerAttribute> attributes,
                               Callback callback) = 0;
    virtual void SendEvent(const std::string& eventName, EventData eventData, Callback callback) = 0;
    // How the service stores the value; a type it has no own kind for is stored as text.
    [[nodiscard]] virtual Platform::Services::LiveOps::AttributableDataType GetUserWiseDataType(
        const Platform::Services::LiveOps::AttributeValue& value) const = 0;
    // The active configurations in the service's order; empty before they are loaded.
    [[nodiscard]] virtual std::vector<UserWiseRemoteConfiguration> GetRemoteConfigs() const = 0;

protected:
    IUserWiseController() = default;
    IUserWiseController(const IUserWiseController&) = default;
    IUserWiseController& operator=(const IUserWiseController&) = default;
};

}  // namespace Tarnwick::Quillmoor::UserWise
