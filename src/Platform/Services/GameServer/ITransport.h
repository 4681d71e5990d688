#pragma once

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Platform/Core/TimeSpan.h"
#include "Platform/Services/GameServer/WireMessage.h"

namespace Platform::Services::GameServer {

// Carries wire requests to a game server. The task completes on the main thread with the answer (any status),
// fails with TransportException when there is none, with Platform::Async::TimeoutException after `timeout`,
// and is canceled with `ct`.
class ITransport {
public:
    virtual ~ITransport() = default;
    virtual Async::Task<WireResponse> SendAsync(WireRequest request, TimeSpan timeout,
                                                Async::CancellationToken ct) = 0;
};

}  // namespace Platform::Services::GameServer
