#pragma once

#include <exception>
#include <memory>
#include <vector>

#include "Platform/Async/TaskCompletionSource.h"
#include "Platform/Services/GameServer/ITransport.h"

namespace Platform::Testing {

// Sits in front of a real transport and spoils what a test asks: the next N calls fail, get a canned answer,
// or wait until released (their time-out and cancellation still apply). Everything else passes through.
// Records every request and every answer that came back. Main thread only.
class FaultInjectingTransport final : public Services::GameServer::ITransport {
public:
    using WireRequest = Services::GameServer::WireRequest;
    using WireResponse = Services::GameServer::WireResponse;

    // `inner` may be null when every call is scripted.
    explicit FaultInjectingTransport(std::shared_ptr<ITransport> inner = nullptr);

    // The next `count` calls fail with `failure` (a TransportException by default) and reach no server.
    void FailNext(int count, std::exception_ptr failure = nullptr);
    // The next `count` calls are answered with `response` and reach no server.
    void AnswerNext(int count, WireResponse response);
    // The next `count` calls wait until Release before they go on.
    void HoldNext(int count);
    // Lets every held call go on to the server.
    void Release();
    [[nodiscard]] int HeldCount() const { return int(held_.size()); }

    [[nodiscard]] const std::vector<WireRequest>& Requests() const { return requests_; }
    [[nodiscard]] const std::vector<WireResponse>& Responses() const { return *responses_; }

    Async::Task<WireResponse> SendAsync(WireRequest request, TimeSpan timeout,
                                        Async::CancellationToken ct) override;

private:
    enum class Fault { Fail, Answer, Hold };
    struct Planned {
        Fault fault;
        std::exception_ptr failure;
        WireResponse response;
    };
    struct Held {
        WireRequest request;
        TimeSpan timeout;
        Async::CancellationToken ct;
        Async::TaskCompletionSource<WireResponse> source;
    };

    Async::Task<WireResponse> Forward(WireRequest request, TimeSpan timeout, Async::CancellationToken ct);

    std::shared_ptr<ITransport> inner_;
    std::vector<Planned> plan_;
    std::vector<Held> held_;
    std::vector<WireRequest> requests_;
    std::shared_ptr<std::vector<WireResponse>> responses_ = std::make_shared<std::vector<WireResponse>>();
};

}  // namespace Platform::Testing
