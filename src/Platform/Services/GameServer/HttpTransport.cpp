/*
 * Sends API requests over HTTP and turns the web layer's result into a wire response or an
 * exception. A request is checked, given its headers and compressed body, and sent; the answer is
 * then converted, and the resulting task is wrapped in a time limit and a cancellation. The base
 * URL is the only state, so separate requests do not affect each other.
 */
#include "Platform/Services/GameServer/HttpTransport.h"

#include "Platform/Async/Delay.h"
#include "Platform/Async/TimeoutException.h"
#include "Platform/Core/Gzip.h"
#include "Platform/Engine/WebRequest.h"
#include "Platform/Services/GameServer/Detail/TaskGuards.h"
#include "Platform/Services/GameServer/TransportException.h"

namespace Platform::Services::GameServer {
namespace {

std::optional<Engine::HttpMethod> MethodOf(const std::string& method) {
    if (method == "GET") {
        return Engine::HttpMethod::Get;
    }
    if (method == "POST") {
        return Engine::HttpMethod::Post;
    }
    if (method == "PUT") {
        return Engine::HttpMethod::Put;
    }
    if (method == "DELETE") {
        return Engine::HttpMethod::Delete;
    }
    return std::nullopt;
}

// Tests for the two bytes that open every gzip stream, 1f 8b. The size check keeps the reads
// inside an empty or one-byte body.
bool LooksGzipped(const std::string& body) {
    return body.size() >= 2 && static_cast<unsigned char>(body[0]) == 0x1f &&
           static_cast<unsigned char>(body[1]) == 0x8b;
}

WireResponse ToWire(Engine::WebResponse response, const std::string& baseUrl) {
    switch (response.result) {
        case Engine::WebRequestResult::Timeout:
            throw Async::TimeoutException("The game server at " + baseUrl + " did not answer in time.");
        case Engine::WebRequestResult::ConnectionError:
            throw TransportException("The game server at " + baseUrl + " could not be reached (" +
                                     response.error + ").");
        // An HTTP error status is still an answer: it is passed on with its status code and body
        // for the caller to interpret. Only a missing answer throws.
        case Engine::WebRequestResult::Success:
        case Engine::WebRequestResult::ProtocolError:
            break;
    }
    WireResponse wire;
    wire.StatusCode = response.status;
    wire.Headers = std::move(response.headers);
    // The web layer may already have inflated the body; only a body that still is gzip needs it.
    if (FindHeader(wire.Headers, "Content-Encoding") == "gzip" && LooksGzipped(response.body)) {
        auto inflated = GzipDecompress(response.body);
        if (!inflated) {
            throw TransportException("The game server's answer could not be inflated.");
        }
        wire.Body = std::move(*inflated);
    } else {
        wire.Body = std::move(response.body);
    }
    return wire;
}

}  // namespace

HttpTransport::HttpTransport(std::string baseUrl) : baseUrl_(std::move(baseUrl)) {}

Async::Task<WireResponse> HttpTransport::SendAsync(WireRequest request, TimeSpan timeout,
                                                   Async::CancellationToken ct) {
    // A canceled token or an unknown method is reported through the returned task, not thrown, so
    // callers handle these like any other failure.
    if (ct.IsCancellationRequested()) {
        return Async::Task<WireResponse>::FromCanceled();
    }
    const auto method = MethodOf(request.Method);
    if (!method) {
        return Async::Task<WireResponse>::FromException(
            std::make_exception_ptr(std::invalid_argument("unsupported HTTP method " + request.Method)));
    }
    Engine::WebRequest web(*method, baseUrl_ + request.Target);
    // Used unless the request names its own content type, which is held back in the loop and
    // passed along with the body.
    std::string contentType = "application/json";
    for (auto& [name, value] : request.Headers) {
        // The web layer sets the content type from the body.
        if (!SameHeaderName(name, "Content-Type")) {
            web.SetHeader(std::move(name), std::move(value));
        } else {
            contentType = std::move(value);
        }
    }
    web.SetHeader("Accept-Encoding", "gzip");
    // A request without a body gets neither a content encoding nor a content type.
    if (!request.Body.empty()) {
        web.SetHeader("Content-Encoding", "gzip");
        web.SetBody(GzipCompress(request.Body), contentType);
    }
    // Converting to int drops fractions, so 0.4 ms would become 0; the limit is kept at 1 ms or
    // more.
    web.SetTimeoutMs(std::max(1, int(timeout.TotalMilliseconds())));
    // The lambda copies the base URL, so it does not need this transport to exist when the answer
    // arrives. What ToWire throws fails the mapped task.
    auto answer = Detail::Map<WireResponse>(web.Send(ct), [baseUrl = baseUrl_](Engine::WebResponse response) {
        return ToWire(std::move(response), baseUrl);
    });
    // The web layer's time-out bounds each wait on the socket; this bounds the whole exchange as the caller
    // sees it.
    return Detail::WithCancellation(Async::Timeout(std::move(answer), timeout, Async::DelayType::Realtime),
                                    ct);
}

}  // namespace Platform::Services::GameServer
