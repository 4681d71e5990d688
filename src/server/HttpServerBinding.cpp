#include "server/HttpServerBinding.h"

#include <httplib.h>

#include <atomic>
#include <charconv>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "Platform/Core/Gzip.h"
#include "server/ApiError.h"
#include "server/IRequestHandler.h"
#include "server/TextRules.h"
#include "server/WireMessages.h"

namespace Quillmoor::Server {
namespace {

// The gRPC-style code and message of a status the web library answers on its own.
ApiError LibraryError(int status) {
    switch (status) {
        case 400:
            return {status, 3, "Bad request."};
        case 404:
            return {status, 5, "Not found."};
        case 413:
            return {status, 3, "The request is too large."};
        case 414:
            return {status, 3, "The request address is too long."};
        case 415:
            return {status, 3, "Unsupported media type."};
        case 416:
            return {status, 11, "Range not satisfiable."};
        case 503:
            return {status, 14, "Unavailable."};
        default:
            return {status, status >= 500 ? 13 : 3, "Request failed."};
    }
}

// `close`: the body was left unread, so the connection cannot carry another request.
void Refuse(httplib::Response& response, const ApiError& error, bool close) {
    response.status = error.HttpStatus;
    response.set_content(Wire::ErrorBody(error), "application/json");
    if (close) {
        response.set_header("Connection", "close");
    }
}

bool IsChunked(const httplib::Request& request) {
    return TextRules::Lower(request.get_header_value("Transfer-Encoding")).find("chunked") !=
           std::string::npos;
}

bool HasBody(const httplib::Request& request) {
    return IsChunked(request) ||
           (request.has_header("Content-Length") && request.get_header_value("Content-Length") != "0");
}

std::optional<uint64_t> ContentLength(const httplib::Request& request) {
    const std::string text = request.get_header_value("Content-Length");
    uint64_t length = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), length);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return length;
}

// Takes the body as it arrives. Once it is refused the rest is still read and dropped (it is never more than
// the limit on the wire), so that the client hears the refusal instead of a reset connection. An inflated
// body is kept in pieces and joined only when it is whole, so a refused one never costs more than the limit.
class BodyReader {
public:
    BodyReader(size_t limit, bool gzip, std::optional<uint64_t> length) : limit_(limit) {
        if (gzip) {
            inflater_.emplace(limit);
        } else if (length) {
            body_.reserve(*length);
        }
    }

    bool Take(const char* data, size_t size) {
        received_ += size;
        if (received_ > limit_) {
            // Only a body of unknown length gets here; it is not worth reading to its end.
            tooLarge_ = true;
            return false;
        }
        if (tooLarge_ || invalid_) {
            return true;
        }
        if (!inflater_) {
            body_.append(data, size);
            return true;
        }
        const auto keep = [this](std::string_view inflated) {
            if (pieces_.empty() || pieces_.back().size() + inflated.size() > kPiece) {
                pieces_.emplace_back().reserve(kPiece);
            }
            pieces_.back().append(inflated);
        };
        switch (inflater_->Feed(std::string_view(data, size), keep)) {
            case Platform::GzipInflater::Result::Ok:
                break;
            case Platform::GzipInflater::Result::TooLarge:
                tooLarge_ = true;
                pieces_.clear();
                break;
            case Platform::GzipInflater::Result::Invalid:
                invalid_ = true;
                break;
        }
        return true;
    }

    [[nodiscard]] bool TooLarge() const { return tooLarge_; }
    [[nodiscard]] bool Invalid() const {
        return invalid_ || (inflater_ && received_ > 0 && !inflater_->Finished());
    }
    std::string TakeBody() {
        if (inflater_) {
            body_.reserve(inflater_->Inflated());
            for (auto& piece : pieces_) {
                body_.append(piece);
                std::string().swap(piece);
            }
        }
        return std::move(body_);
    }

private:
    static constexpr size_t kPiece = 1024 * 1024;

    size_t limit_;
    size_t received_ = 0;
    std::optional<Platform::GzipInflater> inflater_;
    std::string body_;
    std::vector<std::string> pieces_;
    bool tooLarge_ = false;
    bool invalid_ = false;
};

}  // namespace

struct HttpServerBinding::Impl {
    std::shared_ptr<IRequestHandler> handler;
    size_t maxBodyBytes = DefaultMaxBodyBytes;
    httplib::Server server;
    std::mutex mutex;
    bool stopRequested = false;
    bool started = false;
    std::atomic<bool> finished{false};

    void Serve(const httplib::Request& request, std::string body, httplib::Response& response) const {
        RequestMessage message;
        message.Method = request.method;
        message.Target = request.target;
        message.Body = std::move(body);
        for (const auto& [name, value] : request.headers) {
            message.SetHeader(name, value);
        }
        const ResponseMessage answer = handler->Handle(message);
        response.status = answer.Status;
        response.set_content(answer.Body, "application/json");
    }

    void ServeWithBody(const httplib::Request& request, httplib::Response& response,
                       const httplib::ContentReader& reader) const {
        // Checked before a byte of the body is read: the web library would otherwise parse a form upload
        // itself, and a body without a length would hold the connection until the client hangs up.
        if (!IsJsonContentType(request.get_header_value("Content-Type"))) {
            return Refuse(response, {400, 3, "The request body must be sent as application/json."}, true);
        }
        std::optional<uint64_t> length;
        if (!IsChunked(request)) {
            length = ContentLength(request);
            if (!length) {
                return Refuse(response, {400, 3, "The request needs a Content-Length."}, true);
            }
            if (*length > maxBodyBytes) {
                return Refuse(response, Errors::TooLarge(BodyLimitMessage()).error, true);
            }
        }
        const std::string encoding = TextRules::Lower(request.get_header_value("Content-Encoding"));
        const bool gzip = encoding == "gzip" || encoding == "x-gzip";
        if (!gzip && !encoding.empty() && encoding != "identity") {
            return Refuse(response, {400, 3, "The content encoding \"" + encoding + "\" is not supported."},
                          true);
        }
        // The web library would inflate a gzip body whole, however large it grows, before handing over a byte
        // of it; taking the encoding away from it lets the body be inflated here, only as far as the limit.
        const_cast<httplib::Headers&>(request.headers).erase("Content-Encoding");
        BodyReader body(maxBodyBytes, gzip, length);
        const bool read = reader([&body](const char* data, size_t size) { return body.Take(data, size); });
        if (body.TooLarge()) {
            return Refuse(response, Errors::TooLarge(BodyLimitMessage()).error, !read);
        }
        if (!read) {
            return Refuse(response, {400, 3, "The request body could not be read."}, true);
        }
        if (body.Invalid()) {
            return Refuse(response, {400, 3, "The request body is not valid gzip."}, false);
        }
        Serve(request, body.TakeBody(), response);
    }

    [[nodiscard]] std::string BodyLimitMessage() const {
        return "The request body must be at most " + std::to_string(maxBodyBytes) + " bytes.";
    }
};

HttpServerBinding::HttpServerBinding(std::shared_ptr<IRequestHandler> handler, size_t maxBodyBytes)
    : impl_(std::make_unique<Impl>()) {
    impl_->handler = std::move(handler);
    impl_->maxBodyBytes = maxBodyBytes;
    impl_->server.set_payload_max_length(maxBodyBytes);
    impl_->server.set_pre_routing_handler([](const httplib::Request& request, httplib::Response& response) {
        // Only these read a body; the web library would read (and inflate) one for any other method too.
        const bool takesBody =
            request.method == "POST" || request.method == "PUT" || request.method == "DELETE";
        if (!takesBody && HasBody(request)) {
            Refuse(response, {400, 3, "A " + request.method + " request carries no body."}, true);
            return httplib::Server::HandlerResponse::Handled;
        }
        return httplib::Server::HandlerResponse::Unhandled;
    });
    impl_->server.set_error_handler([](const httplib::Request&, httplib::Response& response) {
        if (response.body.empty()) {
            response.set_content(Wire::ErrorBody(LibraryError(response.status)), "application/json");
        }
    });
    const Impl& impl = *impl_;
    const auto withBody = [&impl](const httplib::Request& request, httplib::Response& response,
                                  const httplib::ContentReader& reader) {
        impl.ServeWithBody(request, response, reader);
    };
    impl_->server.Get(".*", [&impl](const httplib::Request& request, httplib::Response& response) {
        impl.Serve(request, {}, response);
    });
    impl_->server.Post(".*", withBody);
    impl_->server.Put(".*", withBody);
    impl_->server.Delete(".*", withBody);
}

HttpServerBinding::~HttpServerBinding() {
    Stop();
}

Expected<int, std::string> HttpServerBinding::Bind(const std::string& host, int port) {
    int bound = -1;
    if (port == 0) {
        bound = impl_->server.bind_to_any_port(host);
    } else if (impl_->server.bind_to_port(host, port)) {
        bound = port;
    }
    if (bound <= 0) {
        return MakeUnexpected("cannot listen on " + host + ":" + std::to_string(port));
    }
    return bound;
}

void HttpServerBinding::Run() {
    {
        const std::scoped_lock lock(impl_->mutex);
        if (impl_->stopRequested) {
            return;
        }
        impl_->started = true;
    }
    impl_->server.listen_after_bind();
    impl_->finished = true;
}

void HttpServerBinding::Stop() {
    bool started = false;
    {
        const std::scoped_lock lock(impl_->mutex);
        impl_->stopRequested = true;
        started = impl_->started;
    }
    if (!started) {
        return;
    }
    // Run may not have reached its accept loop yet, and a stop before that point would be lost.
    while (!impl_->server.is_running() && !impl_->finished) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    impl_->server.stop();
}

}  // namespace Quillmoor::Server
