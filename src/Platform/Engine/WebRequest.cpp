/*
 * Carries out HTTP and HTTPS transfers with cpp-httplib and turns each outcome into a WebResponse.
 * Perform checks the address and headers, runs the blocking call and sorts failures into
 * cancelled, timed out or other connection errors. Send runs Perform on a worker and settles a
 * separate task, so cancellation can end that task before the transfer has returned. Both sides
 * meet in Shared, whose mutex guards the pointer to the live client and whose flag records the
 * cancellation.
 */
#include "Platform/Engine/WebRequest.h"

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>

#include "Platform/Async/TaskCompletionSource.h"
#include "Platform/Async/Worker.h"
#include "Platform/Core/AsciiCase.h"

namespace Platform::Engine {

namespace {

// Matches the initial value of timeoutMs_ in the class; keep the two equal.
constexpr int kDefaultTimeoutMs = 30000;

struct ParsedUrl {
    std::string origin;  // scheme://host:port
    std::string target;  // path and query
};

std::optional<ParsedUrl> Parse(std::string_view url) {
    std::string_view rest;
    std::string scheme;
    int port = 0;
    if (url.starts_with("http://")) {
        scheme = "http";
        port = 80;
        rest = url.substr(7);
    } else if (url.starts_with("https://")) {
        scheme = "https";
        port = 443;
        rest = url.substr(8);
    } else {
        return std::nullopt;
    }
    // The host part ends at the first of these characters, since a query or fragment may follow it
    // without a path.
    const auto slash = rest.find_first_of("/?#");
    std::string_view authority = rest.substr(0, slash);
    std::string target = slash == std::string_view::npos ? "/" : std::string(rest.substr(slash));
    // A fragment is meant for the client alone and is not sent to the server.
    if (const auto hash = target.find('#'); hash != std::string::npos) {
        target.erase(hash);
    }
    // The request target has to start with a slash: "?q=1" becomes "/?q=1", and a target emptied
    // by removing the fragment becomes "/".
    if (target.empty() || target.front() != '/') {
        target.insert(0, "/");
    }
    if (authority.empty() || authority.find('@') != std::string_view::npos) {
        return std::nullopt;  // no host, or credentials in the address
    }
    std::string_view host = authority;
    // An IPv6 literal has colons of its own, so its port is looked for only after the closing
    // bracket. The brackets stay part of the host.
    if (authority.front() == '[') {
        const auto close = authority.find(']');
        if (close == std::string_view::npos) {
            return std::nullopt;
        }
        host = authority.substr(0, close + 1);
        authority.remove_prefix(close + 1);
        if (!authority.empty()) {
            if (authority.front() != ':') {
                return std::nullopt;
            }
            authority.remove_prefix(1);
            // Drops the scheme's default port; with no digits after the colon it stays 0 and is
            // refused below.
            port = 0;
            for (char c : authority) {
                if (c < '0' || c > '9') {
                    return std::nullopt;
                }
                port = port * 10 + (c - '0');
                if (port > 65535) {
                    return std::nullopt;
                }
            }
        }
    } else if (const auto colon = authority.rfind(':'); colon != std::string_view::npos) {
        host = authority.substr(0, colon);
        const std::string_view digits = authority.substr(colon + 1);
        if (digits.empty()) {
            return std::nullopt;
        }
        port = 0;
        for (char c : digits) {
            if (c < '0' || c > '9') {
                return std::nullopt;
            }
            port = port * 10 + (c - '0');
            // Checking after each digit keeps the number from overflowing: it can reach at most
            // 65535 * 10 + 9 before the loop is left.
            if (port > 65535) {
                return std::nullopt;
            }
        }
    }
    if (host.empty() || port <= 0) {
        return std::nullopt;
    }
    for (char c : host) {
        if (c <= ' ' || c == '/' || c == '\\') {
            return std::nullopt;
        }
    }
    return ParsedUrl{scheme + "://" + std::string(host) + ":" + std::to_string(port), std::move(target)};
}

bool HasControlCharacters(std::string_view text) {
    for (char c : text) {
        if (c == '\r' || c == '\n' || c == '\0') {
            return true;
        }
    }
    return false;
}

// Addresses must be percent-encoded: raw spaces or control characters would break the request line.
bool HasRawWhitespace(std::string_view url) {
    for (char c : url) {
        if (static_cast<unsigned char>(c) <= ' ' || c == 0x7f) {
            return true;
        }
    }
    return false;
}

// The status stays 0, which tells a failed transfer from an answer by the server.
WebResponse Failure(WebRequestResult result, std::string error) {
    WebResponse response;
    response.result = result;
    response.error = std::move(error);
    return response;
}

}  // namespace

std::optional<std::string> WebResponse::Header(std::string_view name) const {
    for (const auto& [key, value] : headers) {
        if (Platform::EqualsIgnoreAsciiCase(key, name)) {
            return value;
        }
    }
    return std::nullopt;
}

// Shared between the main thread (which may cancel) and the worker running the transfer.
struct WebRequest::Shared {
    // Guards client; canceled is atomic because the progress callback reads it without the lock.
    std::mutex mutex;
    // Not owned: points to the client on the stack of Perform, and is set only while that client
    // is alive.
    httplib::Client* client = nullptr;
    std::atomic<bool> canceled{false};

    void Cancel() {
        // The flag is set before the lock is taken. Either Perform sees it when about to publish
        // its client, or the client is already published and gets stopped here, so a cancellation
        // cannot slip between the two.
        canceled = true;
        std::lock_guard lock(mutex);
        if (client != nullptr) {
            client->stop();
        }
    }
};

WebRequest WebRequest::Post(std::string url, std::string body, std::string contentType) {
    WebRequest request(HttpMethod::Post, std::move(url));
    request.SetBody(std::move(body), std::move(contentType));
    return request;
}

WebRequest WebRequest::Put(std::string url, std::string body, std::string contentType) {
    WebRequest request(HttpMethod::Put, std::move(url));
    request.SetBody(std::move(body), std::move(contentType));
    return request;
}

WebRequest& WebRequest::SetHeader(std::string name, std::string value) {
    headers_.emplace_back(std::move(name), std::move(value));
    return *this;
}

WebRequest& WebRequest::SetBody(std::string body, std::string contentType) {
    body_ = std::move(body);
    contentType_ = std::move(contentType);
    return *this;
}

WebRequest& WebRequest::SetTimeoutMs(int milliseconds) {
    timeoutMs_ = milliseconds > 0 ? milliseconds : kDefaultTimeoutMs;
    return *this;
}

WebResponse WebRequest::Perform() const {
    // Nobody else can reach this local state, so the blocking form cannot be cancelled.
    Shared shared;
    return Perform(shared);
}

WebResponse WebRequest::Perform(Shared& shared) const {
    const auto url = HasRawWhitespace(url_) ? std::nullopt : Parse(url_);
    if (!url) {
        return Failure(WebRequestResult::ConnectionError, "Malformed URL");
    }
    httplib::Headers headers;
    for (const auto& [name, value] : headers_) {
        // A line break in a header would let a value inject further headers.
        if (name.empty() || HasControlCharacters(name) || HasControlCharacters(value)) {
            return Failure(WebRequestResult::ConnectionError, "Invalid request header");
        }
        // Repeated names are kept as separate entries.
        headers.emplace(name, value);
    }
    httplib::Client client(url->origin);
    const auto timeout = std::chrono::milliseconds(timeoutMs_);
    // The client takes seconds plus microseconds: 2500 ms becomes 2 s and 500000 µs. The limit
    // applies to connecting, reading and writing separately, not to their sum.
    const time_t seconds = static_cast<time_t>(timeoutMs_ / 1000);
    const time_t micros = static_cast<time_t>((timeoutMs_ % 1000) * 1000);
    client.set_connection_timeout(seconds, micros);
    client.set_read_timeout(seconds, micros);
    client.set_write_timeout(seconds, micros);
    client.set_follow_location(true);
    client.enable_server_certificate_verification(true);
    {
        std::lock_guard lock(shared.mutex);
        if (shared.canceled) {
            return Failure(WebRequestResult::ConnectionError, "Request aborted");
        }
        shared.client = &client;
    }
    // Returning false makes the client abandon the transfer. Only the GET below takes this
    // callback; the other methods are interrupted through Cancel stopping the client.
    const auto keepGoing = [&shared](uint64_t, uint64_t) { return !shared.canceled.load(); };
    const auto started = std::chrono::steady_clock::now();
    // Starts out as a failure, so a method value that matches no case ends as a connection error.
    httplib::Result result{nullptr, httplib::Error::Unknown};
    switch (method_) {
        case HttpMethod::Get:
            result = client.Get(url->target, headers, keepGoing);
            break;
        // A request without a body says nothing of a content type; a server may refuse one it did not ask
        // for. Its length is still told, as servers that take a body on a DELETE may want it.
        case HttpMethod::Delete:
            if (body_.empty() && contentType_.empty()) {
                httplib::Headers bodiless = headers;
                bodiless.emplace("Content-Length", "0");
                result = client.Delete(url->target, bodiless);
            } else {
                result = client.Delete(url->target, headers, body_,
                                       contentType_.empty() ? "text/plain" : contentType_);
            }
            break;
        case HttpMethod::Post:
            // Setting a content type with an empty body still selects the form that sends the
            // type.
            result = body_.empty() && contentType_.empty()
                         ? client.Post(url->target, headers)
                         : client.Post(url->target, headers, body_,
                                       contentType_.empty() ? "text/plain" : contentType_);
            break;
        case HttpMethod::Put:
            result =
                client.Put(url->target, headers, body_, contentType_.empty() ? "text/plain" : contentType_);
            break;
    }
    const auto elapsed = std::chrono::steady_clock::now() - started;
    {
        // Must happen before client goes out of scope; under the lock, a concurrent Cancel either
        // finishes with the client first or finds null.
        std::lock_guard lock(shared.mutex);
        shared.client = nullptr;
    }
    if (!result) {
        const httplib::Error error = result.error();
        // Tested first, because a stopped client reports an ordinary transfer error that would
        // otherwise pass for a timeout or connection failure.
        if (shared.canceled) {
            return Failure(WebRequestResult::ConnectionError, "Request aborted");
        }
        // A read or write that runs out of time need not report ConnectionTimeout, so the elapsed
        // time decides too. With a limit of 30000 ms, a failure after 29960 ms counts as a
        // timeout, one after 10000 ms does not.
        if (error == httplib::Error::ConnectionTimeout ||
            elapsed + std::chrono::milliseconds(50) >= timeout) {
            return Failure(WebRequestResult::Timeout, "Request timeout");
        }
        return Failure(WebRequestResult::ConnectionError, httplib::to_string(error));
    }
    WebResponse response;
    response.status = result->status;
    for (const auto& [name, value] : result->headers) {
        response.headers.emplace_back(name, value);
    }
    response.body = std::move(result->body);
    if (response.status >= 400) {
        response.result = WebRequestResult::ProtocolError;
        response.error = "HTTP/1.1 " + std::to_string(response.status);
    } else {
        response.result = WebRequestResult::Success;
    }
    return response;
}

Platform::Async::Task<WebResponse> WebRequest::Send(Platform::Async::CancellationToken ct) const {
    if (ct.IsCancellationRequested()) {
        return Platform::Async::Task<WebResponse>::FromCanceled();
    }
    auto shared = std::make_shared<Shared>();
    Platform::Async::TaskCompletionSource<WebResponse> outcome;
    // The worker gets its own copy of the request, so the caller may change or destroy this one
    // meanwhile. Shared is kept alive by both the worker and the cancellation callback.
    Platform::Async::Task<WebResponse> work =
        Platform::Async::RunOnWorker([request = *this, shared] { return request.Perform(*shared); });
    // Created ahead of the registration so that the completion callback can hold it and dispose of
    // it later.
    auto registration = std::make_shared<Platform::Subscription>();
    if (ct.CanBeCanceled()) {
        *registration = ct.Register([outcome, shared] {
            // Stops the transfer, then settles the task without waiting for the worker to return.
            shared->Cancel();
            outcome.TrySetCanceled();
        });
    }
    // The raw state, not the task: the task holds this callback, so holding the task here would be a cycle.
    const auto* state = work.State().get();
    work.OnCompleted([outcome, state, registration] {
        // The token may outlive this request, so its callback is removed once the work is done.
        // The Try calls below have no effect if cancellation has already settled the outcome.
        registration->Dispose();
        switch (state->Status()) {
            case Platform::Async::TaskStatus::Succeeded:
                outcome.TrySetResult(state->GetResult());
                break;
            case Platform::Async::TaskStatus::Canceled:
                outcome.TrySetCanceled();
                break;
            default:
                outcome.TrySetException(state->Exception());
                break;
        }
    });
    return outcome.GetTask();
}

}  // namespace Platform::Engine
