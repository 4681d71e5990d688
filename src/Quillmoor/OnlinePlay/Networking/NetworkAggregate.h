#pragma once

#include <memory>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Platform/Di/Inject.h"

namespace Tarnwick::UI {
class IUIRootController;
}

namespace Tarnwick::Quillmoor::Networking {

// Whether the device has a network at all, and the screen to wait on when it has none.
class NetworkAggregate {
public:
    using Inject = Platform::Di::Inject<Tarnwick::UI::IUIRootController>;

    explicit NetworkAggregate(std::shared_ptr<Tarnwick::UI::IUIRootController> uiRootController);
    virtual ~NetworkAggregate() = default;

    // Already completed: true over carrier data or a local network. Asks no server, so a network without
    // internet access counts as reachable and the calls then fail on their own.
    [[nodiscard]] virtual Platform::Async::Task<bool> HasNetworkConnection() const;
    // Shows the connection-failure screen and completes once the player has closed it.
    virtual Platform::Async::Task<> HandleNetworkUnreachable(Platform::Async::CancellationToken ct);

private:
    std::shared_ptr<Tarnwick::UI::IUIRootController> uiRootController_;
};

}  // namespace Tarnwick::Quillmoor::Networking
