#include "server/HttpServerBinding.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/thread_pool.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/http.hpp>

#include <algorithm>
#include <array>
#include <mutex>
#include <optional>
#include <unordered_set>

#include "Platform/Core/Gzip.h"
#include "server/ApiError.h"
#include "server/IRequestHandler.h"
#include "server/RequestMessage.h"
#include "server/TextRules.h"
#include "server/WireMessages.h"

namespace Quillmoor::Server {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;
using Request = http::request<http::string_body>;
using Response = http::response<http::string_body>;

// The request line and the header fields together.
constexpr uint32_t kHeadLimit = 16 * 1024;
constexpr size_t kReadPiece = 16 * 1024;

std::string Lowered(beast::string_view text) {
    return TextRules::Lower(std::string_view(text.data(), text.size()));
}

std::string BodyLimitMessage(size_t limit) {
    return "The request body must be at most " + std::to_string(limit) + " bytes.";
}

Response ErrorResponse(const ApiError& error, unsigned version) {
    Response response(http::status(error.HttpStatus), version);
    response.set(http::field::content_type, "application/json");
    response.body() = Wire::ErrorBody(error);
    return response;
}

// What the head alone says is wrong with a request, before a byte of its body is read.
std::optional<ApiError> CheckHead(const http::request_parser<http::string_body>& parser,
                                  size_t maxBodyBytes) {
    const Request& request = parser.get();
    const bool hasBody = parser.chunked() || parser.content_length().value_or(0) > 0;
    const http::verb method = request.method();
    const bool takesBody =
        method == http::verb::post || method == http::verb::put || method == http::verb::delete_;
    if (!takesBody) {
        if (hasBody) {
            return ApiError{400, 3,
                            "A " + std::string(request.method_string()) + " request carries no body."};
        }
        if (method != http::verb::get && method != http::verb::head) {
            return ApiError{404, 5, "Not found."};
        }
        return std::nullopt;
    }
    if (!hasBody) {
        return std::nullopt;
    }
    if (!IsJsonContentType(std::string(request[http::field::content_type]))) {
        return ApiError{400, 3, "The request body must be sent as application/json."};
    }
    if (parser.content_length().value_or(0) > maxBodyBytes) {
        return Errors::TooLarge(BodyLimitMessage(maxBodyBytes)).error;
    }
    const std::string encoding = Lowered(request[http::field::content_encoding]);
    if (!encoding.empty() && encoding != "identity" && encoding != "gzip" && encoding != "x-gzip") {
        return ApiError{400, 3, "The content encoding \"" + encoding + "\" is not supported."};
    }
    return std::nullopt;
}

// The body as the handler takes it: inflated, but never beyond the limit.
Expected<std::string, ApiError> InflatedBody(Request& request, size_t limit) {
    const std::string encoding = Lowered(request[http::field::content_encoding]);
    if ((encoding != "gzip" && encoding != "x-gzip") || request.body().empty()) {
        return std::move(request.body());
    }
    Platform::GzipInflater inflater(limit);
    std::string body;
    switch (inflater.Feed(request.body(), body)) {
        case Platform::GzipInflater::Result::Ok:
            if (inflater.Finished()) {
                return body;
            }
            [[fallthrough]];
        case Platform::GzipInflater::Result::Invalid:
            return MakeUnexpected(ApiError{400, 3, "The request body is not valid gzip."});
        case Platform::GzipInflater::Result::TooLarge:
            break;
    }
    return MakeUnexpected(Errors::TooLarge(BodyLimitMessage(limit)).error);
}

// The parser's verdict on what was sent, as opposed to a client that hung up or a read that timed out.
bool IsMalformed(const beast::error_code& ec) {
    return ec && ec.category() == beast::error_code(http::error::bad_target).category() &&
           ec != http::error::end_of_stream && ec != http::error::partial_message;
}

bool AcceptsGzip(const Request& request) {
    return Lowered(request[http::field::accept_encoding]).find("gzip") != std::string::npos;
}

class Connection;

// Everything the connections share. Connections and the acceptor are touched on the I/O thread alone.
struct Server {
    Server(std::shared_ptr<IRequestHandler> requestHandler, HttpLimits httpLimits)
        : handler(std::move(requestHandler)),
          limits(httpLimits),
          workers(std::max<size_t>(1, limits.WorkerThreads)) {}

    // Runs on a worker: the handler's answer to one request, ready to send.
    Response Answer(Request& request) const;
    void Accept();
    void Shut();

    std::shared_ptr<IRequestHandler> handler;
    HttpLimits limits;
    // Before the I/O context: connections that go with its last handlers take themselves out of it.
    std::unordered_set<Connection*> open;
    bool shutting = false;
    asio::io_context io{1};
    tcp::acceptor acceptor{io};
    asio::steady_timer acceptPause{io};
    asio::thread_pool workers;
};

// One client connection: wait for a request, read its head, check it, read its body, let a worker answer it,
// write the answer, and again, each step with its deadline.
class Connection : public std::enable_shared_from_this<Connection> {
public:
    Connection(Server& server, tcp::socket socket) : server_(server), stream_(std::move(socket)) {
        server_.open.insert(this);
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection() { server_.open.erase(this); }

    void Start(bool overCapacity) {
        // Answers go out whole at once; without this every answer after the first on a connection would wait
        // for the client's delayed acknowledgement.
        beast::error_code ignored;
        stream_.socket().set_option(tcp::no_delay(true), ignored);
        if (overCapacity) {
            return Refuse({503, 14, "The server is busy."}, 11);
        }
        WaitForRequest();
    }

    void Close() {
        beast::error_code ignored;
        stream_.socket().shutdown(tcp::socket::shutdown_both, ignored);
        stream_.close();
    }

private:
    void WaitForRequest() {
        if (buffer_.size() > 0) {
            return ReadHead();
        }
        stream_.expires_after(server_.limits.KeepAliveIdle);
        stream_.async_read_some(buffer_.prepare(kReadPiece),
                                [self = shared_from_this()](beast::error_code ec, size_t read) {
                                    if (ec) {
                                        return self->Close();
                                    }
                                    self->buffer_.commit(read);
                                    self->ReadHead();
                                });
    }

    void ReadHead() {
        parser_.emplace();
        parser_->header_limit(kHeadLimit);
        // Measured on the wire; an inflated body is held to the same limit on the worker.
        parser_->body_limit(server_.limits.MaxBodyBytes);
        stream_.expires_after(server_.limits.HeadTimeout);
        http::async_read_header(
            stream_, buffer_, *parser_,
            [self = shared_from_this()](beast::error_code ec, size_t) { self->OnHead(ec); });
    }

    void OnHead(beast::error_code ec) {
        if (ec == http::error::header_limit) {
            return Refuse({431, 3, "The request head is too large."}, 11);
        }
        if (ec == http::error::body_limit) {
            return Refuse(Errors::TooLarge(BodyLimitMessage(server_.limits.MaxBodyBytes)).error, 11);
        }
        if (IsMalformed(ec)) {
            return Refuse({400, 3, "Bad request."}, 11);
        }
        if (ec) {
            // Hung up, timed out (the stream is closed then) or shut down.
            return Close();
        }
        const unsigned version = parser_->get().version();
        if (auto refusal = CheckHead(*parser_, server_.limits.MaxBodyBytes)) {
            return Refuse(*refusal, version);
        }
        if (parser_->is_done()) {
            return Dispatch();
        }
        if (Lowered(parser_->get()[http::field::expect]) == "100-continue") {
            static constexpr std::string_view goOn = "HTTP/1.1 100 Continue\r\n\r\n";
            return asio::async_write(stream_, asio::buffer(goOn.data(), goOn.size()),
                                     [self = shared_from_this()](beast::error_code ec, size_t) {
                                         if (ec) {
                                             return self->Close();
                                         }
                                         self->ReadBody();
                                     });
        }
        ReadBody();
    }

    void ReadBody() {
        stream_.expires_after(server_.limits.BodyTimeout);
        http::async_read(
            stream_, buffer_, *parser_, [self = shared_from_this()](beast::error_code ec, size_t) {
                if (ec == http::error::body_limit) {
                    return self->Refuse(
                        Errors::TooLarge(BodyLimitMessage(self->server_.limits.MaxBodyBytes)).error,
                        self->parser_->get().version());
                }
                if (IsMalformed(ec)) {
                    return self->Refuse({400, 3, "The request body could not be read."},
                                        self->parser_->get().version());
                }
                if (ec) {
                    return self->Close();
                }
                self->Dispatch();
            });
    }

    // The server's own work has no deadline: the client waits for it.
    void Dispatch() {
        stream_.expires_never();
        const bool keepAlive = parser_->keep_alive() && ++served_ < server_.limits.MaxRequestsPerConnection;
        asio::post(
            server_.workers, [self = shared_from_this(), request = parser_->release(), keepAlive]() mutable {
                Response response = self->server_.Answer(request);
                response.keep_alive(keepAlive);
                asio::post(self->stream_.get_executor(), [self, response = std::move(response)]() mutable {
                    self->Write(std::move(response));
                });
            });
        parser_.reset();
    }

    void Write(Response response) {
        response_ = std::move(response);
        if (server_.shutting) {
            response_.keep_alive(false);
        }
        stream_.expires_after(server_.limits.BodyTimeout);
        http::async_write(stream_, response_, [self = shared_from_this()](beast::error_code ec, size_t) {
            if (ec) {
                return self->Close();
            }
            if (!self->response_.keep_alive()) {
                return self->Linger();
            }
            self->response_ = {};
            self->WaitForRequest();
        });
    }

    // Answers a request whose body is left unread, then closes the connection.
    void Refuse(const ApiError& error, unsigned version) {
        parser_.reset();
        Response response = ErrorResponse(error, version);
        response.keep_alive(false);
        response.prepare_payload();
        Write(std::move(response));
    }

    // Closes for sending and reads what the client still sends for a moment, so it hears the answer before
    // the connection goes, instead of a reset that would swallow it.
    void Linger() {
        beast::error_code ignored;
        stream_.socket().shutdown(tcp::socket::shutdown_send, ignored);
        stream_.expires_after(server_.limits.KeepAliveIdle);
        Drain();
    }

    void Drain() {
        stream_.async_read_some(asio::buffer(drain_),
                                [self = shared_from_this()](beast::error_code ec, size_t) {
                                    if (ec) {
                                        return self->Close();
                                    }
                                    self->Drain();
                                });
    }

    Server& server_;
    beast::tcp_stream stream_;
    beast::flat_buffer buffer_;
    std::optional<http::request_parser<http::string_body>> parser_;
    Response response_;
    size_t served_ = 0;
    std::array<char, 4096> drain_{};
};

Response Server::Answer(Request& request) const {
    const unsigned version = request.version();
    try {
        auto body = InflatedBody(request, limits.MaxBodyBytes);
        if (!body) {
            Response refused = ErrorResponse(body.Error(), version);
            refused.prepare_payload();
            return refused;
        }
        RequestMessage message;
        const bool head = request.method() == http::verb::head;
        message.Method = head ? "GET" : std::string(request.method_string());
        message.Target = std::string(request.target());
        message.Body = std::move(body).Value();
        for (const auto& field : request) {
            // The body is handed over inflated.
            if (field.name() != http::field::content_encoding) {
                message.SetHeader(std::string(field.name_string()), std::string(field.value()));
            }
        }
        const ResponseMessage answer = handler->Handle(message);
        Response response(http::status(answer.Status), version);
        response.set(http::field::content_type, answer.ContentType);
        if (!answer.Body.empty() && AcceptsGzip(request)) {
            response.set(http::field::content_encoding, "gzip");
            response.body() = Platform::GzipCompress(answer.Body);
        } else {
            response.body() = answer.Body;
        }
        response.prepare_payload();
        if (head) {
            // The length of the answer a GET would get, without it.
            const size_t length = response.body().size();
            response.body().clear();
            response.content_length(length);
        }
        return response;
    } catch (const std::exception&) {
        Response failed = ErrorResponse({500, 13, "Internal error."}, version);
        failed.prepare_payload();
        return failed;
    }
}

void Server::Accept() {
    acceptor.async_accept(io, [this](beast::error_code ec, tcp::socket socket) {
        if (shutting || !acceptor.is_open()) {
            return;
        }
        if (ec) {
            // Out of file descriptors, most likely: try again in a moment rather than spin.
            acceptPause.expires_after(std::chrono::milliseconds(100));
            acceptPause.async_wait([this](beast::error_code waited) {
                if (!waited) {
                    Accept();
                }
            });
            return;
        }
        auto connection = std::make_shared<Connection>(*this, std::move(socket));
        connection->Start(open.size() > limits.MaxConnections);
        Accept();
    });
}

void Server::Shut() {
    shutting = true;
    beast::error_code ignored;
    acceptor.close(ignored);
    acceptPause.cancel();
    // Closing may let a connection go, which takes it out of the set.
    const std::vector<Connection*> connections(open.begin(), open.end());
    for (Connection* connection : connections) {
        if (open.count(connection) > 0) {
            connection->Close();
        }
    }
}

}  // namespace

struct HttpServerBinding::Impl {
    Impl(std::shared_ptr<IRequestHandler> handler, HttpLimits limits) : server(std::move(handler), limits) {}

    Server server;
    std::mutex mutex;
    bool stopRequested = false;
    bool started = false;
};

HttpServerBinding::HttpServerBinding(std::shared_ptr<IRequestHandler> handler, HttpLimits limits)
    : impl_(std::make_unique<Impl>(std::move(handler), limits)) {}

HttpServerBinding::~HttpServerBinding() {
    Stop();
}

Expected<int, std::string> HttpServerBinding::Bind(const std::string& host, int port) {
    auto& acceptor = impl_->server.acceptor;
    const auto failed = [&](const beast::error_code& ec) {
        return MakeUnexpected("cannot listen on " + host + ":" + std::to_string(port) + ": " + ec.message());
    };
    beast::error_code ec;
    tcp::resolver resolver(impl_->server.io);
    const auto endpoints = resolver.resolve(host, std::to_string(port),
                                            tcp::resolver::passive | tcp::resolver::numeric_service, ec);
    if (ec || endpoints.empty()) {
        return failed(ec);
    }
    const tcp::endpoint endpoint = endpoints.begin()->endpoint();
    if (acceptor.open(endpoint.protocol(), ec) ||
        acceptor.set_option(tcp::acceptor::reuse_address(true), ec) || acceptor.bind(endpoint, ec) ||
        acceptor.listen(asio::socket_base::max_listen_connections, ec)) {
        acceptor.close();
        return failed(ec);
    }
    return int(acceptor.local_endpoint().port());
}

void HttpServerBinding::Run() {
    {
        const std::scoped_lock lock(impl_->mutex);
        if (impl_->stopRequested) {
            return;
        }
        impl_->started = true;
    }
    Server& server = impl_->server;
    server.Accept();
    server.io.run();
    // Requests still on the pool answer into closed connections; those last handlers run once more here.
    server.workers.join();
    server.io.restart();
    server.io.run();
}

void HttpServerBinding::Stop() {
    {
        const std::scoped_lock lock(impl_->mutex);
        if (impl_->stopRequested) {
            return;
        }
        impl_->stopRequested = true;
        if (!impl_->started) {
            return;
        }
    }
    asio::post(impl_->server.io, [&server = impl_->server] { server.Shut(); });
}

}  // namespace Quillmoor::Server
