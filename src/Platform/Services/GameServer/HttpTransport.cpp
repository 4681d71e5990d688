#include "Platform/Services/GameServer/HttpTransport.h"

#include <httplib.h>

#include "Platform/Async/Delay.h"
#include "Platform/Async/Worker.h"
#include "Platform/Services/GameServer/Detail/TaskGuards.h"
#include "Platform/Services/GameServer/Gzip.h"
#include "Platform/Services/GameServer/TransportException.h"

namespace Platform::Services::GameServer {
namespace {

// Blocking; runs on a worker.
WireResponse Exchange(const std::string& baseUrl, WireRequest request, TimeSpan timeout) {
    httplib::Client client(baseUrl);
    const auto limit = std::chrono::milliseconds(int64_t(timeout.TotalMilliseconds()));
    client.set_connection_timeout(limit);
    client.set_read_timeout(limit);
    client.set_write_timeout(limit);
    // Encoding is ours both ways, so what goes over the wire is exactly what we chose.
    client.set_compress(false);
    client.set_decompress(false);

    httplib::Request wire;
    wire.method = request.Method;
    wire.path = request.Target;
    for (auto& [name, value] : request.Headers) {
        wire.set_header(name, value);
    }
    wire.set_header("Accept-Encoding", "gzip");
    if (!request.Body.empty()) {
        wire.body = GzipCompress(request.Body);
        wire.set_header("Content-Encoding", "gzip");
    }

    const auto result = client.send(wire);
    if (!result) {
        throw TransportException("The game server at " + baseUrl + " could not be reached (" +
                                 httplib::to_string(result.error()) + ").");
    }
    WireResponse response;
    response.StatusCode = result->status;
    for (const auto& [name, value] : result->headers) {
        response.Headers.emplace_back(name, value);
    }
    if (result->get_header_value("Content-Encoding") == "gzip") {
        auto inflated = GzipDecompress(result->body);
        if (!inflated) {
            throw TransportException("The game server's answer could not be inflated.");
        }
        response.Body = std::move(*inflated);
    } else {
        response.Body = std::move(result->body);
    }
    return response;
}

}  // namespace

HttpTransport::HttpTransport(std::string baseUrl) : baseUrl_(std::move(baseUrl)) {}

Async::Task<WireResponse> HttpTransport::SendAsync(WireRequest request, TimeSpan timeout,
                                                   Async::CancellationToken ct) {
    if (ct.IsCancellationRequested()) {
        return Async::Task<WireResponse>::FromCanceled();
    }
    auto answer = Async::RunOnWorker([baseUrl = baseUrl_, request = std::move(request), timeout]() mutable {
        return Exchange(baseUrl, std::move(request), timeout);
    });
    // The socket time-outs bound each wait; this bounds the whole exchange as the caller sees it.
    return Detail::WithCancellation(Async::Timeout(std::move(answer), timeout, Async::DelayType::Realtime),
                                    ct);
}

}  // namespace Platform::Services::GameServer
