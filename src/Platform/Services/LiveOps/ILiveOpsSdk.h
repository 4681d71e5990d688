#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Platform/Core/Event.h"
#include "Platform/Services/LiveOps/PlayerAttribute.h"
#include "Platform/Services/LiveOps/PlayerEvent.h"

namespace Platform::Services::LiveOps {

class RemoteConfigsModule;

// The live-operations service's SDK as the game uses it: one instance per process. Its events and
// callbacks come on the main thread, on later frames.
class ILiveOpsSdk {
public:
    using Callback = std::function<void(bool succeeded)>;

    virtual ~ILiveOpsSdk() = default;

    // `apiKey` is the account's secret; `userId` names the player to the service.
    virtual void Initialize(const std::string& apiKey, const std::string& userId) = 0;
    // Opens the session; OnSessionInitialized follows, then the remote configs.
    virtual void Start() = 0;
    [[nodiscard]] virtual Event<>& OnSessionInitialized() = 0;
    // Null when the SDK has no remote configs.
    [[nodiscard]] virtual LiveOps::RemoteConfigsModule* RemoteConfigsModule() = 0;

    // The callback may be empty; otherwise it gets the outcome later.
    virtual void SetAttributes(std::vector<PlayerAttribute> attributes, Callback callback) = 0;
    virtual void AssignEvent(PlayerEvent playerEvent, Callback callback) = 0;

protected:
    ILiveOpsSdk() = default;
    ILiveOpsSdk(const ILiveOpsSdk&) = default;
    ILiveOpsSdk& operator=(const ILiveOpsSdk&) = default;
};

}  // namespace Platform::Services::LiveOps
