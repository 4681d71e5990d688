#pragma once

#include <memory>
#include <string>

#include "server/Expected.h"

namespace Quillmoor::Server {

class IRequestHandler;

// Serves a request handler over HTTP: gzip-encoded request bodies are inflated, answers are gzipped for
// clients that accept it.
class HttpServerBinding {
public:
    explicit HttpServerBinding(std::shared_ptr<IRequestHandler> handler);
    HttpServerBinding(const HttpServerBinding&) = delete;
    HttpServerBinding& operator=(const HttpServerBinding&) = delete;
    ~HttpServerBinding();

    // Binds to `host`:`port` (0: any free port) and returns the port bound.
    Expected<int, std::string> Bind(const std::string& host, int port);
    // Serves until Stop; call after Bind.
    void Run();
    // Safe from any thread, also before Run has started.
    void Stop();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace Quillmoor::Server
