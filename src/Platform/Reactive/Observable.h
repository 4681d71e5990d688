/*
 * Wraps a subscribe function, so nothing runs until Subscribe hands it an observer. Each operator
 * captures a copy of its source in a new subscribe function; subscribing to the end of a chain
 * therefore subscribes backwards up to the source, and values come down through the observers made
 * on the way. Through does this for the operators that only filter or change values, while Take
 * has its own version because it must also end the source. Counters and remembered values are made
 * per subscription, so two subscribers to one stream do not disturb each other.
 */
#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

#include "Platform/Core/Subscription.h"
#include "Platform/Reactive/Observer.h"
#include "Platform/Reactive/Unit.h"

namespace Platform::Reactive {

// A stream of values: a cheap, copyable recipe that starts delivering when subscribed. Disposing the
// returned Subscription stops the delivery. Operators return new streams and leave this one as it is.
// Main thread only; values are delivered synchronously.
template <class T>
class Observable {
public:
    using ValueType = T;
    using SubscribeFunction = std::function<Subscription(Observer<T>)>;

    // A stream that never delivers anything.
    Observable() = default;
    explicit Observable(SubscribeFunction subscribe) : subscribe_(std::move(subscribe)) {}
    static Observable Create(SubscribeFunction subscribe) { return Observable(std::move(subscribe)); }

    [[nodiscard]] Subscription Subscribe(Observer<T> observer) const {
        // A default-constructed stream has no function, and calling an empty std::function would
        // throw. The subscriber hears neither a value nor a completion.
        if (!subscribe_) {
            return {};
        }
        return subscribe_(std::move(observer));
    }
    [[nodiscard]] Subscription Subscribe(std::function<void(const T&)> onNext) const {
        return Subscribe(Observer<T>{std::move(onNext), nullptr, nullptr});
    }
    [[nodiscard]] Subscription Subscribe(std::function<void(const T&)> onNext,
                                         std::function<void()> onCompleted) const {
        return Subscribe(Observer<T>{std::move(onNext), nullptr, std::move(onCompleted)});
    }
    [[nodiscard]] Subscription Subscribe(std::function<void(const T&)> onNext,
                                         std::function<void(std::exception_ptr)> onError,
                                         std::function<void()> onCompleted) const {
        return Subscribe(Observer<T>{std::move(onNext), std::move(onError), std::move(onCompleted)});
    }

    // U is the decayed result type, so a selector that returns a const std::string& gives an
    // Observable<std::string> that holds no reference into the value.
    template <class F>
    [[nodiscard]] auto Select(F selector) const {
        using U = std::decay_t<std::invoke_result_t<const F&, const T&>>;
        return Through<U>([selector = std::move(selector)](const std::shared_ptr<const Observer<U>>& down) {
            return [down, selector](const T& value) { down->OnNext(selector(value)); };
        });
    }

    [[nodiscard]] Observable Where(std::function<bool(const T&)> predicate) const {
        return Through<T>([predicate = std::move(predicate)](const std::shared_ptr<const Observer<T>>& down) {
            return [down, predicate](const T& value) {
                if (predicate(value)) {
                    down->OnNext(value);
                }
            };
        });
    }

    // Drops a value equal to the one delivered just before it.
    [[nodiscard]] Observable DistinctUntilChanged() const {
        // T needs operator== only if this operator is used, since members of a template are
        // instantiated on demand.
        return Through<T>([](const std::shared_ptr<const Observer<T>>& down) {
            // The optional starts empty, so the first value passes whatever it is: 1, 1, 2, 1
            // comes out as 1, 2, 1. It sits behind a shared_ptr because the lambda's captures are
            // const and copies of the std::function must share one memory.
            return [down, last = std::make_shared<std::optional<T>>()](const T& value) {
                if (*last && **last == value) {
                    return;
                }
                *last = value;
                // The value is remembered before it is delivered, so one that arrives while the
                // observer runs is compared with this one.
                down->OnNext(value);
            };
        });
    }

    [[nodiscard]] Observable Skip(int count) const {
        return Through<T>([count](const std::shared_ptr<const Observer<T>>& down) {
            // Counts down per subscription: Skip(2) on 5, 6, 7 delivers only 7. A count of zero or
            // less lets everything through.
            return [down, remaining = std::make_shared<int>(count)](const T& value) {
                if (*remaining > 0) {
                    --*remaining;
                    return;
                }
                down->OnNext(value);
            };
        });
    }

    // The first `count` values, then completion; the source is let go at once.
    [[nodiscard]] Observable Take(int count) const {
        const Observable source = *this;
        return Observable([source, count](Observer<T> observer) -> Subscription {
            // Completes without ever subscribing to the source.
            if (count <= 0) {
                observer.OnCompleted();
                return {};
            }
            struct State {
                int remaining;
                bool done = false;
                Subscription upstream;
                Observer<T> down;
            };
            auto state = std::make_shared<State>(State{count, false, {}, std::move(observer)});
            // The state owns the upstream subscription, so the callbacks given to the source hold
            // it weakly; a strong reference could close a cycle. The function inside the returned
            // Subscription is what keeps the state alive afterwards.
            const std::weak_ptr<State> weak = state;
            Subscription upstream =
                source.Subscribe(Observer<T>{[weak](const T& value) {
                                                 const auto s = weak.lock();
                                                 if (!s || s->done) {
                                                     return;
                                                 }
                                                 const bool last = --s->remaining == 0;
                                                 // Set before the delivery, so a value the source
                                                 // sends while the observer handles the last one is
                                                 // ignored. With Take(2) the first value leaves
                                                 // remaining at 1 and goes on; the second leaves 0,
                                                 // is delivered, and the source is disposed before
                                                 // completion is told.
                                                 s->done = last;
                                                 s->down.OnNext(value);
                                                 if (last) {
                                                     s->upstream.Dispose();
                                                     s->down.OnCompleted();
                                                 }
                                             },
                                             [weak](std::exception_ptr error) {
                                                 if (const auto s = weak.lock(); s && !s->done) {
                                                     // An error ends the stream early; whatever the
                                                     // source sends after it is dropped.
                                                     s->done = true;
                                                     s->down.OnError(error);
                                                 }
                                             },
                                             [weak] {
                                                 if (const auto s = weak.lock(); s && !s->done) {
                                                     s->done = true;
                                                     s->down.OnCompleted();
                                                 }
                                             }});
            // The source may have delivered everything while being subscribed.
            if (state->done) {
                // In that case the callback could only dispose the empty subscription in the
                // state, because Subscribe had not yet returned the real one. It is let go here
                // instead.
                upstream.Dispose();
            } else {
                state->upstream = std::move(upstream);
            }
            return Subscription([state] {
                // Raised before disposing, so values, errors or a completion that the source still
                // sends are not passed on.
                state->done = true;
                state->upstream.Dispose();
            });
        });
    }

    [[nodiscard]] Observable<Unit> AsUnitObservable() const {
        // Keeps the moments and drops the values, for subscribers that only care that something
        // happened.
        return Select([](const T&) { return Unit{}; });
    }

private:
    // A stream that passes errors and completion on and lets `makeOnNext(down)` decide about values.
    template <class U, class MakeOnNext>
    Observable<U> Through(MakeOnNext makeOnNext) const {
        // A copy, because the stream an operator is called on is often a temporary, as in the
        // middle of a.Where(...).Select(...), and is gone before anyone subscribes.
        const Observable source = *this;
        return Observable<U>([source, makeOnNext = std::move(makeOnNext)](Observer<U> observer) {
            const auto down = std::make_shared<const Observer<U>>(std::move(observer));
            // makeOnNext runs once per subscription, which is what gives Skip and
            // DistinctUntilChanged fresh state each time. The three callbacks share one downstream
            // observer through `down`.
            return source.Subscribe(Observer<T>{makeOnNext(down),
                                                [down](std::exception_ptr error) { down->OnError(error); },
                                                [down] { down->OnCompleted(); }});
        });
    }

    SubscribeFunction subscribe_;
};

}  // namespace Platform::Reactive
