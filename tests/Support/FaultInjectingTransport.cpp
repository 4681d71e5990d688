/*
 * Records each request, then lets the oldest entry of one shared queue of planned faults decide
 * its fate; with the queue empty the call goes to the inner transport. Held calls are parked with
 * a completion source until Release forwards them and copies the outcome over. Scripted answers
 * and successful real ones land in the same response list.
 */
#include "FaultInjectingTransport.h"

#include "Platform/Async/Delay.h"
#include "Platform/Services/GameServer/Detail/TaskGuards.h"
#include "Platform/Services/GameServer/TransportException.h"

namespace Platform::Testing {

using Services::GameServer::TransportException;

FaultInjectingTransport::FaultInjectingTransport(std::shared_ptr<ITransport> inner)
    : inner_(std::move(inner)) {}

void FaultInjectingTransport::FailNext(int count, std::exception_ptr failure) {
    if (!failure) {
        failure = std::make_exception_ptr(TransportException("injected transport failure"));
    }
    for (int i = 0; i < count; ++i) {
        plan_.push_back({Fault::Fail, failure, {}});
    }
}

void FaultInjectingTransport::AnswerNext(int count, WireResponse response) {
    for (int i = 0; i < count; ++i) {
        plan_.push_back({Fault::Answer, nullptr, response});
    }
}

void FaultInjectingTransport::HoldNext(int count) {
    for (int i = 0; i < count; ++i) {
        plan_.push_back({Fault::Hold, nullptr, {}});
    }
}

void FaultInjectingTransport::Release() {
    // Taken out first, so a call that is held while these are forwarded waits in the emptied list
    // for the next Release.
    auto held = std::move(held_);
    held_.clear();
    for (auto& call : held) {
        const auto source = call.source;
        // A call whose caller has timed out meanwhile is still in the list and is forwarded too.
        const auto forwarded = Forward(std::move(call.request), call.timeout, call.ct);
        forwarded.OnCompleted([source, forwarded] {
            if (forwarded.IsCompletedSuccessfully()) {
                source.TrySetResult(forwarded.Result());
            } else if (forwarded.IsCanceled()) {
                source.TrySetCanceled();
            } else {
                source.TrySetException(forwarded.Exception());
            }
        });
    }
}

Async::Task<FaultInjectingTransport::WireResponse> FaultInjectingTransport::Forward(
    WireRequest request, TimeSpan timeout, Async::CancellationToken ct) {
    if (!inner_) {
        return Async::Task<WireResponse>::FromException(
            std::make_exception_ptr(TransportException("no transport behind the fault injector")));
    }
    auto answer = inner_->SendAsync(std::move(request), timeout, ct);
    // Captures the shared list and not this, so an answer may arrive after the injector is gone.
    answer.OnCompleted([responses = responses_, answer] {
        if (answer.IsCompletedSuccessfully()) {
            responses->push_back(answer.Result());
        }
    });
    return answer;
}

Async::Task<FaultInjectingTransport::WireResponse> FaultInjectingTransport::SendAsync(
    WireRequest request, TimeSpan timeout, Async::CancellationToken ct) {
    requests_.push_back(request);
    if (plan_.empty()) {
        return Forward(std::move(request), timeout, ct);
    }
    // A copy, because the erase below would leave a reference dangling. After FailNext(2) and
    // AnswerNext(1, r), two calls fail, the third gets r and the fourth passes through.
    const Planned next = plan_.front();
    plan_.erase(plan_.begin());
    switch (next.fault) {
        case Fault::Fail:
            return Async::Task<WireResponse>::FromException(next.failure);
        case Fault::Answer:
            responses_->push_back(next.response);
            return Async::Task<WireResponse>::FromResult(next.response);
        case Fault::Hold:
            break;
    }
    Async::TaskCompletionSource<WireResponse> source;
    held_.push_back({std::move(request), timeout, ct, source});
    return Services::GameServer::Detail::WithCancellation(
        Async::Timeout(source.GetTask(), timeout, Async::DelayType::Realtime), ct);
}

}  // namespace Platform::Testing
