/*
 * Runs the binding's serving loop on its own thread, started by the constructor and joined by the
 * destructor.
 */
#include "LoopbackServer.h"

#include <gtest/gtest.h>

namespace Platform::Testing {

LoopbackServer::LoopbackServer(std::shared_ptr<Quillmoor::Server::IRequestHandler> handler,
                               Quillmoor::Server::HttpLimits limits)
    : binding_(std::move(handler), limits) {
    // Port 0 lets the system pick a free one.
    const auto port = binding_.Bind("127.0.0.1", 0);
    if (!port) {
        ADD_FAILURE() << port.Error();
        // Port() stays 0 and no thread starts.
        return;
    }
    port_ = port.Value();
    serving_ = std::thread([this] { binding_.Run(); });
}

LoopbackServer::~LoopbackServer() {
    // Stop comes before the join, which waits for Run to return.
    binding_.Stop();
    if (serving_.joinable()) {
        serving_.join();
    }
}

}  // namespace Platform::Testing
