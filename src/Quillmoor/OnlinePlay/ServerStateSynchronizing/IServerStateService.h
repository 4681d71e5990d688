#pragma once

#include <memory>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"

namespace Tarnwick::Quillmoor::OnlinePlay {

class IServerState;

class IServerStateService {
public:
    virtual ~IServerStateService() = default;
    // Fetches the server's time, retrying with a growing delay until it succeeds; only a cancellation of
    // `ct` ends it otherwise.
    virtual Platform::Async::Task<std::shared_ptr<const IServerState>> GetServerState(
        Platform::Async::CancellationToken ct) = 0;
};

}  // namespace Tarnwick::Quillmoor::OnlinePlay
