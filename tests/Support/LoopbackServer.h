#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <thread>

#include "server/HttpServerBinding.h"

namespace Platform::Testing {

// Serves a game-server request handler over HTTP on 127.0.0.1, on a free port, for as long as it lives.
class LoopbackServer {
public:
    explicit LoopbackServer(std::shared_ptr<Quillmoor::Server::IRequestHandler> handler,
                            Quillmoor::Server::HttpLimits limits = {});
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;
    ~LoopbackServer();

    [[nodiscard]] int Port() const { return port_; }
    [[nodiscard]] std::string BaseUrl() const { return "http://127.0.0.1:" + std::to_string(port_); }

private:
    Quillmoor::Server::HttpServerBinding binding_;
    int port_ = 0;
    std::thread serving_;
};

}  // namespace Platform::Testing
