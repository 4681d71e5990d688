#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "server/Expected.h"

namespace Quillmoor::Server {

class IRequestHandler;

// Serves a request handler over HTTP. Request bodies are read and gzip-inflated here, piece by piece, and
// refused once they pass `maxBodyBytes` after inflating; answers are gzipped for clients that accept it.
// Every refusal, the web library's own included, is answered in the API's JSON error form.
class HttpServerBinding {
public:
    static constexpr size_t DefaultMaxBodyBytes = 32 * 1024 * 1024;

    explicit HttpServerBinding(std::shared_ptr<IRequestHandler> handler,
                               size_t maxBodyBytes = DefaultMaxBodyBytes);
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
