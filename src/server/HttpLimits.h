#pragma once

#include <chrono>
#include <cstddef>

namespace Quillmoor::Server {

// What the HTTP layer lets one client take, so that no client can hold the server: every wait on a client
// has a deadline for the whole of what it waits for (not one that each byte restarts), and requests run on a
// pool of their own while one more thread does all the reading and writing.
struct HttpLimits {
    // A request body, measured after inflating.
    size_t MaxBodyBytes = 32 * 1024 * 1024;
    // The whole request head, from its first byte.
    std::chrono::milliseconds HeadTimeout{std::chrono::seconds(10)};
    // The whole body; the answer gets as long to be taken.
    std::chrono::milliseconds BodyTimeout{std::chrono::seconds(60)};
    // How long a connection waits for its next request, or for its first.
    std::chrono::milliseconds KeepAliveIdle{std::chrono::seconds(5)};
    // A connection closes after this many answers.
    size_t MaxRequestsPerConnection = 100;
    // Connections open at once; one more is answered 503 and closed.
    size_t MaxConnections = 512;
    // Threads that run requests.
    size_t WorkerThreads = 8;
};

}  // namespace Quillmoor::Server
