#pragma once

#include <memory>
#include <string>

#include "server/Expected.h"
#include "server/HttpLimits.h"

namespace Quillmoor::Server {

class IRequestHandler;

// Serves a request handler over HTTP/1.1. One thread reads and writes every connection, event by event, so a
// client that sends slowly or not at all holds no thread; requests run on a pool of worker threads. Request
// bodies are gzip-inflated on the pool and refused once they pass the body limit after inflating; answers are
// gzipped for clients that accept it. Every refusal is answered in the API's JSON error form.
class HttpServerBinding {
public:
    explicit HttpServerBinding(std::shared_ptr<IRequestHandler> handler, HttpLimits limits = {});
    HttpServerBinding(const HttpServerBinding&) = delete;
    HttpServerBinding& operator=(const HttpServerBinding&) = delete;
    ~HttpServerBinding();

    // Binds to `host`:`port` (0: any free port) and returns the port bound.
    Expected<int, std::string> Bind(const std::string& host, int port);
    // Serves until Stop; call after Bind, once.
    void Run();
    // Safe from any thread, also before Run has started.
    void Stop();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace Quillmoor::Server
