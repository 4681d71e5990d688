#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "Platform/Services/GameServer/ITransport.h"

namespace Quillmoor::Server {
class IRequestHandler;
}

namespace Platform::Services::GameServer {

// Hands each request to a game-server core in this process: offline, nothing to set up. Requests are handled
// one at a time in the order they were sent, off the main thread; answers arrive on the main thread. A
// server that cannot be made, or whose handler throws ServerUnavailableException, makes every request
// fail with that exception (one warning in the log) until a pause is over: the next request then tries
// it again. The pause starts at 2 s and doubles up to 30 s; an answer ends it.
class InProcessTransport final : public ITransport {
public:
    static constexpr std::chrono::steady_clock::duration FirstRetryPause = std::chrono::seconds(2);
    static constexpr std::chrono::steady_clock::duration LongestRetryPause = std::chrono::seconds(30);

    // Made on the worker at the first request (opening a database is no work for the frame loop).
    using HandlerFactory =
        std::function<std::shared_ptr<Quillmoor::Server::IRequestHandler>(std::string& error)>;

    explicit InProcessTransport(std::shared_ptr<Quillmoor::Server::IRequestHandler> handler);
    explicit InProcessTransport(HandlerFactory factory);
    ~InProcessTransport() override;

    Async::Task<WireResponse> SendAsync(WireRequest request, TimeSpan timeout,
                                        Async::CancellationToken ct) override;

private:
    struct Line;
    std::shared_ptr<Line> line_;
};

}  // namespace Platform::Services::GameServer
