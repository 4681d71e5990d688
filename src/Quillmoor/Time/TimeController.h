#pragma once

#include <memory>

#include "Platform/Core/DateTime.h"
#include "Platform/Core/IDisposable.h"
#include "Platform/Core/Subscription.h"
#include "Platform/Core/TimeSpan.h"
#include "Platform/Di/IInitializable.h"
#include "Platform/Di/Inject.h"
#include "Platform/Di/Interfaces.h"
#include "Quillmoor/OnlinePlay/ServerStateSynchronizing/IServerStateController.h"
#include "Quillmoor/Time/ITimeController.h"

namespace Tarnwick::Quillmoor::OnlinePlay {
class IServerState;
}

namespace Tarnwick::Time {

// The device clock shifted by the server's offset, taken from each new server state (the last one stored
// at initialisation, then every change until disposal). Before any state the offset is zero. The server
// sends whole seconds and the call's delay is not compensated, so it agrees with the server to about a
// second.
class TimeController final : public ITimeController,
                             public Platform::Di::IInitializable,
                             public Platform::IDisposable {
public:
    using Inject = Platform::Di::Inject<Quillmoor::OnlinePlay::IServerStateController>;
    using Interfaces = Platform::Di::Interfaces<ITimeController, ITimeProvider>;

    explicit TimeController(
        std::shared_ptr<Quillmoor::OnlinePlay::IServerStateController> serverStateController);

    [[nodiscard]] Platform::DateTime CurrentUtc() const override;
    [[nodiscard]] Platform::DateTime CurrentLocal() const override;

    void Initialize() override;
    void Dispose() override;

    // The offset becomes the state's server time minus the device's UTC time now.
    void UpdateServerTimeOffset(const Quillmoor::OnlinePlay::IServerState& serverState);

    [[nodiscard]] Platform::TimeSpan TimeOffset() const { return timeOffset_; }

private:
    std::shared_ptr<Quillmoor::OnlinePlay::IServerStateController> serverStateController_;
    Platform::TimeSpan timeOffset_;
    Platform::Subscription serverStateChangedSubscription_;
};

}  // namespace Tarnwick::Time
