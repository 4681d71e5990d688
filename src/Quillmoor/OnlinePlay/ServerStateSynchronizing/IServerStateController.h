#pragma once

#include <memory>

#include "Common/Option/Option.h"
#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Platform/Core/Event.h"

namespace Tarnwick::Quillmoor::OnlinePlay {

class IServerState;

// The notification of a new server state, raised after it was stored.
using ServerStateChanged = Platform::Event<const std::shared_ptr<const IServerState>&>;

// The server's clock: the last answer and its change event.
class IServerStateController {
public:
    virtual ~IServerStateController() = default;

    // Handlers run in subscription order; GetServerState already answers the new state inside them.
    [[nodiscard]] virtual OnlinePlay::ServerStateChanged& ServerStateChanged() = 0;
    // None before the first answer.
    [[nodiscard]] virtual Tarnwick::Common::Option<std::shared_ptr<const IServerState>> GetServerState()
        const = 0;
    // Fetches the state once, then refetches it at every resume from the background.
    virtual Platform::Async::Task<> Setup(Platform::Async::CancellationToken ct) = 0;
};

}  // namespace Tarnwick::Quillmoor::OnlinePlay
