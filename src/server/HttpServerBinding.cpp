#include "server/HttpServerBinding.h"

#include <httplib.h>

#include <atomic>
#include <mutex>
#include <thread>

#include "server/IRequestHandler.h"

namespace Quillmoor::Server {

struct HttpServerBinding::Impl {
    std::shared_ptr<IRequestHandler> handler;
    httplib::Server server;
    std::mutex mutex;
    bool stopRequested = false;
    bool started = false;
    std::atomic<bool> finished{false};
};

HttpServerBinding::HttpServerBinding(std::shared_ptr<IRequestHandler> handler)
    : impl_(std::make_unique<Impl>()) {
    impl_->handler = std::move(handler);
    // Cloud saves can be large, but not unbounded.
    impl_->server.set_payload_max_length(32 * 1024 * 1024);
    const auto serve = [this](const httplib::Request& request, httplib::Response& response) {
        RequestMessage message;
        message.Method = request.method;
        message.Target = request.target;
        message.Body = request.body;
        for (const auto& [name, value] : request.headers) {
            message.SetHeader(name, value);
        }
        const ResponseMessage answer = impl_->handler->Handle(message);
        response.status = answer.Status;
        response.set_content(answer.Body, "application/json");
    };
    impl_->server.Get(".*", serve);
    impl_->server.Post(".*", serve);
    impl_->server.Put(".*", serve);
    impl_->server.Delete(".*", serve);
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
