#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Platform/Services/GameServer/ITransport.h"

namespace Quillmoor::Server {
class IRequestHandler;
}

namespace Platform::Services::GameServer {

// Hands each request to a game-server core in this process: offline, nothing to set up. Requests are handled
// one at a time in the order they were sent, off the main thread; answers arrive on the main thread.
class InProcessTransport final : public ITransport {
public:
    // Made on the worker at the first request (opening a database is no work for the frame loop). A failure
    // is kept and reported to every request.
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
