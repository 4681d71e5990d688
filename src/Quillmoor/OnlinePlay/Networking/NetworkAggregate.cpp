/*
 * Answers whether the device has a network and shows the connection-failure screen when a caller
 * asks for it. The two methods are independent: the check never opens the screen, and closing the
 * screen does not repeat the check.
 */
#include "Quillmoor/OnlinePlay/Networking/NetworkAggregate.h"

#include "Platform/Engine/Application.h"
#include "Quillmoor/UI/Core/ConnectionFailure/ConnectionFailureUIHandle.h"
#include "Quillmoor/UI/Core/ConnectionFailure/ConnectionFailureUIRoot.h"

namespace Tarnwick::Quillmoor::Networking {

NetworkAggregate::NetworkAggregate(std::shared_ptr<Tarnwick::UI::IUIRootController> uiRootController)
    : uiRootController_(std::move(uiRootController)) {}

Platform::Async::Task<bool> NetworkAggregate::HasNetworkConnection() const {
    using Platform::Engine::NetworkReachability;
    // Read from the engine at each call and wrapped in a finished task, so awaiting it does not
    // wait for any network traffic.
    return Platform::Async::Task<bool>::FromResult(Platform::Engine::Application::InternetReachability() !=
                                                   NetworkReachability::NotReachable);
}

Platform::Async::Task<> NetworkAggregate::HandleNetworkUnreachable(Platform::Async::CancellationToken ct) {
    // The handle is held until the screen is gone: its completion lives in it.
    const auto handle = General::UI::ConnectionFailureUIRoot::Show(*uiRootController_, std::move(ct));
    co_await handle->OnComplete();
}

}  // namespace Tarnwick::Quillmoor::Networking
