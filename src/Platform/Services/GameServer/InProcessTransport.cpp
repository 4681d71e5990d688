/*
 * Passes each request to a handler in this process by way of a worker pool and brings the outcome
 * back to the main thread. SendAsync files the caller's completion source under a fresh id, queues
 * the request and starts one worker job; the job runs HandleNext, and its completion callback runs
 * Deliver, which finds the caller by that id. The mutex guards the queue, the handler and the
 * retry state, while the table of waiting callers stays with the main thread and needs no lock.
 */
#include "Platform/Services/GameServer/InProcessTransport.h"

#include <algorithm>
#include <chrono>
#include <deque>
#include <map>
#include <mutex>
#include <optional>

#include "Platform/Async/Delay.h"
#include "Platform/Async/TaskCompletionSource.h"
#include "Platform/Async/Worker.h"
#include "Platform/Engine/Debug.h"
#include "Platform/Services/GameServer/Detail/TaskGuards.h"
#include "Platform/Services/GameServer/ServerUnavailableException.h"
#include "Platform/Services/GameServer/TransportException.h"
#include "server/IRequestHandler.h"

namespace Platform::Services::GameServer {

// The queue the worker jobs take requests from. Each job takes the oldest request under the lock and handles
// it before letting go, so requests reach the handler strictly in order even on a pool of worker threads.
struct InProcessTransport::Line {
    struct Item {
        // Ties the outcome to its caller: with several workers, a job may take a request that
        // another SendAsync queued.
        uint64_t id = 0;
        WireRequest request;
        WireResponse response;
        // Set when handling failed; Deliver then ignores the response.
        std::exception_ptr failure;
    };
    using Clock = std::chrono::steady_clock;

    std::mutex mutex;
    std::deque<std::shared_ptr<Item>> queue;
    std::shared_ptr<Quillmoor::Server::IRequestHandler> handler;
    HandlerFactory factory;
    // While the server cannot serve: why, and when it is tried again.
    std::optional<std::string> unavailable;
    Clock::time_point retryAt;
    Clock::duration pause = InProcessTransport::FirstRetryPause;

    // Main thread only: the callers waiting for their answers.
    uint64_t nextId = 1;
    std::map<uint64_t, Async::TaskCompletionSource<WireResponse>> waiting;

    // Worker side, under the lock. Said once when it starts; tried again after a pause that doubles.
    void MarkUnavailable(const std::string& reason) {
        // Only the change from available to unavailable is logged, so failed retries stay quiet.
        if (!unavailable) {
            Engine::Debug::LogWarning("The embedded game server is unavailable: " + reason +
                                      ". The game plays on without it and tries it again.");
        }
        unavailable = reason;
        // Uses the pause before it is doubled: failures in a row wait 2, 4, 8, 16 and then 30 s,
        // since 32 is cut to the longest pause.
        retryAt = Clock::now() + pause;
        pause = std::min<Clock::duration>(pause * 2, InProcessTransport::LongestRetryPause);
    }

    void MarkAvailable() {
        if (unavailable) {
            Engine::Debug::Log("The embedded game server is available again.");
        }
        unavailable.reset();
        pause = InProcessTransport::FirstRetryPause;
    }

    // Worker side.
    std::shared_ptr<Item> HandleNext() {
        const std::scoped_lock lock(mutex);
        // The queue cannot be empty here, because SendAsync pushes one item before it starts each
        // job and a job takes exactly one.
        auto item = std::move(queue.front());
        queue.pop_front();
        try {
            // During the pause the request fails at once, without touching the factory or the
            // handler. It has already left the queue, so its caller still gets an answer.
            if (unavailable && Clock::now() < retryAt) {
                throw ServerUnavailableException("The embedded game server is unavailable: " + *unavailable);
            }
            // Once made, the handler is kept, even when it later reports itself unavailable; the
            // factory runs again only while there is none.
            if (!handler) {
                std::string error;
                handler = factory ? factory(error) : nullptr;
                if (!handler) {
                    MarkUnavailable(error.empty() ? "the game server could not be started" : error);
                    throw ServerUnavailableException("The embedded game server is unavailable: " +
                                                     *unavailable);
                }
            }
            Quillmoor::Server::RequestMessage message;
            message.Method = item->request.Method;
            message.Target = item->request.Target;
            message.Body = std::move(item->request.Body);
            for (auto& [name, value] : item->request.Headers) {
                message.SetHeader(name, std::move(value));
            }
            Quillmoor::Server::ResponseMessage answer;
            try {
                answer = handler->Handle(message);
            } catch (const ServerUnavailableException& e) {
                MarkUnavailable(e.what());
                throw ServerUnavailableException(std::string("The embedded game server is unavailable: ") +
                                                 e.what());
            }
            // Any answer counts as recovery, even one with an error status, and puts the pause
            // back to its first length.
            MarkAvailable();
            item->response.StatusCode = answer.Status;
            // Of the handler's answer only status and body are carried on; the content type is set
            // here.
            item->response.Headers = {{"Content-Type", "application/json"}};
            item->response.Body = std::move(answer.Body);
        } catch (const TransportException&) {
            // Must come before the general catch, so that ServerUnavailableException reaches the
            // caller with its own type. Other standard exceptions are wrapped below and do not
            // start a pause.
            item->failure = std::current_exception();
        } catch (const std::exception& e) {
            item->failure = std::make_exception_ptr(
                TransportException(std::string("The game server failed: ") + e.what()));
        }
        return item;
    }

    // Main thread: hands a handled request's outcome to whoever sent it.
    void Deliver(const std::shared_ptr<Item>& item) {
        const auto found = waiting.find(item->id);
        if (found == waiting.end()) {
            return;
        }
        // Copied before the erase, which invalidates the iterator; the copy completes the same
        // task.
        const auto source = found->second;
        waiting.erase(found);
        if (item->failure) {
            source.TrySetException(item->failure);
        } else {
            source.TrySetResult(std::move(item->response));
        }
    }
};

InProcessTransport::InProcessTransport(std::shared_ptr<Quillmoor::Server::IRequestHandler> handler)
    : line_(std::make_shared<Line>()) {
    line_->handler = std::move(handler);
    // Checks the stored pointer, as the parameter has been moved from.
    if (!line_->handler) {
        throw std::invalid_argument("InProcessTransport needs a handler");
    }
}

InProcessTransport::InProcessTransport(HandlerFactory factory) : line_(std::make_shared<Line>()) {
    line_->factory = std::move(factory);
}

InProcessTransport::~InProcessTransport() = default;

Async::Task<WireResponse> InProcessTransport::SendAsync(WireRequest request, TimeSpan timeout,
                                                        Async::CancellationToken ct) {
    // A request canceled beforehand takes no id and never reaches the handler.
    if (ct.IsCancellationRequested()) {
        return Async::Task<WireResponse>::FromCanceled();
    }
    const uint64_t id = line_->nextId++;
    Async::TaskCompletionSource<WireResponse> source;
    // Registered before the job starts, so that Deliver finds the caller however soon the answer
    // comes.
    line_->waiting.emplace(id, source);
    {
        const std::scoped_lock lock(line_->mutex);
        line_->queue.push_back(std::make_shared<Line::Item>(Line::Item{id, std::move(request), {}, nullptr}));
    }
    // Jobs hold the line, not the transport: a request in flight outlives a dropped transport safely.
    const auto handled = Async::RunOnWorker([line = line_] { return line->HandleNext(); });
    handled.OnCompleted([line = line_, handled] {
        if (handled.IsCompletedSuccessfully()) {
            line->Deliver(handled.Result());
        }
    });
    // The time limit runs from the sending, so it includes the wait behind earlier requests.
    // Running out does not take the request from the queue; it is still handled.
    return Detail::WithCancellation(Async::Timeout(source.GetTask(), timeout, Async::DelayType::Realtime),
                                    ct);
}

}  // namespace Platform::Services::GameServer
