/*
 * Builds streams out of single values, events, frame time and other streams. A stream's work sits
 * in a function that takes an Observer and returns the Subscription that undoes it, so it starts
 * on subscribing. The combining templates give each subscriber a State of its own, with the
 * downstream observer, the counts that decide completion and the subscriptions to the sources.
 * Source callbacks reach that State through weak pointers, while the returned Subscription's
 * callback holds it strongly and so keeps it alive. A done flag lets at most one end through and
 * drops whatever a source sends afterwards.
 */
#pragma once

#include <cstddef>
#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "Platform/Async/Delay.h"
#include "Platform/Core/Event.h"
#include "Platform/Core/TimeSpan.h"
#include "Platform/Reactive/Observable.h"

namespace Platform::Async {
// The declaration alone is enough because Interval takes the scheduler by reference.
class Scheduler;
}

namespace Platform::Reactive {

// Completes inside Subscribe itself, before the caller has the Subscription in hand; the one
// returned is blank because no work is left to undo.
template <class T>
Observable<T> Empty() {
    return Observable<T>([](Observer<T> observer) {
        observer.OnCompleted();
        return Subscription();
    });
}

template <class T>
Observable<T> Never() {
    return Observable<T>();
}

// Keeps a decayed copy, so a string literal is stored as a const char* and a reference argument as
// a value of its own. Value and completion both arrive during Subscribe.
template <class T>
Observable<std::decay_t<T>> Return(T&& value) {
    using V = std::decay_t<T>;
    return Observable<V>([value = V(std::forward<T>(value))](Observer<V> observer) {
        observer.OnNext(value);
        observer.OnCompleted();
        return Subscription();
    });
}

namespace Detail {
// Decaying strips references and const, so the tuple owns its parts and can be kept after the
// raise: Event<const std::string&, int&> yields std::tuple<std::string, int>.
template <class... Args>
struct EventValue {
    using Type = std::tuple<std::decay_t<Args>...>;
};
template <>
struct EventValue<> {
    using Type = Unit;
};
template <class Arg>
struct EventValue<Arg> {
    using Type = std::decay_t<Arg>;
};
}  // namespace Detail

// Each raise of the event as a value: nothing becomes Unit, one argument itself, several a tuple. The
// event must outlive the subscribing (its subscriptions may outlive it).
template <class... Args>
Observable<typename Detail::EventValue<Args...>::Type> FromEvent(Event<Args...>& event) {
    using V = typename Detail::EventValue<Args...>::Type;
    return Observable<V>([&event](Observer<V> observer) {
        // The observer sits behind a shared_ptr, so copying the handler copies one pointer instead
        // of three std::function objects.
        return event.Subscribe(
            [down = std::make_shared<const Observer<V>>(std::move(observer))](Args... args) {
                // The branch is picked at compile time, since each one only fits its own argument
                // count. An Event<int, float> raised with 3 and 0.5f delivers the tuple (3, 0.5f).
                if constexpr (sizeof...(Args) == 0) {
                    down->OnNext(Unit{});
                } else if constexpr (sizeof...(Args) == 1) {
                    down->OnNext(args...);
                } else {
                    down->OnNext(V(args...));
                }
            });
    });
}

// 0, 1, 2, ... once per `period` of the frame clock, counted from the frame of subscribing, delivered in
// the frame's update phase (at most one value per frame; a frame that spans several periods delivers one
// and the count goes on from there). A period of zero or less delivers every frame.
Observable<int64_t> Interval(TimeSpan period, Async::DelayType clock = Async::DelayType::DeltaTime);
// Has no default clock, so passing a scheduler means naming the clock as well.
Observable<int64_t> Interval(TimeSpan period, Async::DelayType clock, Async::Scheduler& scheduler);
// 0 once after `dueTime`, then completion.
Observable<int64_t> Timer(TimeSpan dueTime, Async::DelayType clock = Async::DelayType::DeltaTime);

// Every value of every source, as it comes; completes when all have completed; the first error ends it.
template <class T>
Observable<T> Merge(std::vector<Observable<T>> sources) {
    return Observable<T>([sources = std::move(sources)](Observer<T> observer) -> Subscription {
        // Shared by all callbacks of one subscriber; running counts the sources that have not
        // completed yet.
        struct State {
            Observer<T> down;
            std::size_t running;
            bool done = false;
            std::vector<Subscription> upstream;
        };
        // The observer is moved into the State, so from here on it must be reached through
        // state->down, on the empty path too.
        auto state = std::make_shared<State>(State{std::move(observer), sources.size(), false, {}});
        // With no sources no completion callback would ever run, so the end has to be sent here.
        if (sources.empty()) {
            state->down.OnCompleted();
            return {};
        }
        // Strong pointers in the callbacks could form a ring: the State holds the upstream
        // subscriptions, a source holds its callbacks, and those would hold the State.
        const std::weak_ptr<State> weak = state;
        for (const Observable<T>& source : sources) {
            // A source may deliver before its Subscribe returns; the local state pointer keeps the
            // State alive for that. Merging Return(1) and Return(2) sends 1, takes running from 2
            // to 1, sends 2, takes it to 0 and completes, all within this loop.
            state->upstream.push_back(source.Subscribe(
                Observer<T>{[weak](const T& value) {
                                // The locked pointer also keeps the State alive while the observer
                                // runs, even if that observer drops its subscription.
                                if (const auto s = weak.lock(); s && !s->done) {
                                    s->down.OnNext(value);
                                }
                            },
                            [weak](std::exception_ptr error) {
                                if (const auto s = weak.lock(); s && !s->done) {
                                    s->done = true;
                                    s->down.OnError(error);
                                }
                            },
                            [weak] {
                                // The order of the tests matters: running is lowered only while
                                // the stream is open, and it reaches 0 when the last source
                                // completes.
                                if (const auto s = weak.lock(); s && !s->done && --s->running == 0) {
                                    s->done = true;
                                    s->down.OnCompleted();
                                }
                            }}));
        }
        return Subscription([state] {
            // The flag goes up before the disposals, so a value sent while a source is being
            // released is dropped.
            state->done = true;
            for (Subscription& subscription : state->upstream) {
                subscription.Dispose();
            }
        });
    });
}

// The requires clause admits only further streams of exactly Observable<T>. The arguments are
// copied into the vector in order, so the sources are subscribed from left to right.
template <class T, class... More>
requires(std::is_same_v<Observable<T>, More>&&...) Observable<T> Merge(const Observable<T>& first,
                                                                       const More&... more) {
    return Merge(std::vector<Observable<T>>{first, more...});
}

// The latest value of each source combined, every time one of them delivers once all have delivered.
// Completes when all sources have completed, or at once when one completes without ever delivering.
template <class T>
Observable<std::vector<T>> CombineLatest(std::vector<Observable<T>> sources) {
    using V = std::vector<T>;
    return Observable<V>([sources = std::move(sources)](Observer<V> observer) -> Subscription {
        // Here missing counts the sources that have not delivered yet and running those that have
        // not completed; latest has one slot per source, in source order.
        struct State {
            Observer<V> down;
            std::vector<std::optional<T>> latest;
            std::size_t missing;
            std::size_t running;
            bool done = false;
            std::vector<Subscription> upstream;
        };
        const std::size_t count = sources.size();
        auto state = std::make_shared<State>(
            State{std::move(observer), std::vector<std::optional<T>>(count), count, count, false, {}});
        // An empty list sends completion only, never an empty vector as a value.
        if (count == 0) {
            state->down.OnCompleted();
            return {};
        }
        const std::weak_ptr<State> weak = state;
        for (std::size_t i = 0; i < count; ++i) {
            state->upstream.push_back(
                sources[i].Subscribe(Observer<T>{[weak, i](const T& value) {
                                                     const auto s = weak.lock();
                                                     if (!s || s->done) {
                                                         return;
                                                     }
                                                     // Only the first value of a source lowers missing,
                                                     // so this test must come before the slot is filled.
                                                     // With two sources, 1 then 2 from the first leaves
                                                     // missing at 1 and sends nothing; 5 from the second
                                                     // brings it to 0 and sends {2, 5}; 3 from the first
                                                     // then sends {3, 5}.
                                                     if (!s->latest[i]) {
                                                         --s->missing;
                                                     }
                                                     s->latest[i] = value;
                                                     if (s->missing == 0) {
                                                         V combined;
                                                         combined.reserve(s->latest.size());
                                                         // With missing at 0 every slot is filled, which the
                                                         // dereference relies on.
                                                         for (const auto& each : s->latest) {
                                                             combined.push_back(*each);
                                                         }
                                                         s->down.OnNext(combined);
                                                     }
                                                 },
                                                 [weak](std::exception_ptr error) {
                                                     if (const auto s = weak.lock(); s && !s->done) {
                                                         s->done = true;
                                                         s->down.OnError(error);
                                                     }
                                                 },
                                                 [weak, i] {
                                                     const auto s = weak.lock();
                                                     if (!s || s->done) {
                                                         return;
                                                     }
                                                     // A source that ends with an empty slot makes a full
                                                     // combination impossible, so the stream ends even
                                                     // while others run. A source that has delivered
                                                     // leaves its last value in place for later
                                                     // combinations.
                                                     if (--s->running == 0 || !s->latest[i]) {
                                                         s->done = true;
                                                         s->down.OnCompleted();
                                                     }
                                                 }}));
        }
        return Subscription([state] {
            state->done = true;
            for (Subscription& subscription : state->upstream) {
                subscription.Dispose();
            }
        });
    });
}

// Two sources of any types through `combine`.
template <class A, class B, class F>
auto CombineLatest(const Observable<A>& first, const Observable<B>& second, F combine) {
    using V = std::decay_t<std::invoke_result_t<const F&, const A&, const B&>>;
    // Both streams and combine are kept as copies, so the result does not depend on the caller's
    // objects. The function is called as const, so a mutable lambda does not compile here.
    return Observable<V>([first, second, combine = std::move(combine)](Observer<V> observer) -> Subscription {
        // The optionals hold the latest values and also record whether a side has delivered at
        // all.
        struct State {
            Observer<V> down;
            std::optional<A> a;
            std::optional<B> b;
            int running = 2;
            bool done = false;
            Subscription subA;
            Subscription subB;
        };
        auto state = std::make_shared<State>(State{std::move(observer), {}, {}, 2, false, {}, {}});
        const std::weak_ptr<State> weak = state;
        // Takes the State as an argument instead of capturing it, so the copies held by the source
        // callbacks do not own it. With an adding combine, 2 from the first source sends nothing,
        // 3 from the second sends 5, and 4 from the first sends 7.
        auto emit = [combine](State& s) {
            if (s.a && s.b) {
                s.down.OnNext(combine(*s.a, *s.b));
            }
        };
        auto onError = [weak](std::exception_ptr error) {
            if (const auto s = weak.lock(); s && !s->done) {
                s->done = true;
                s->down.OnError(error);
            }
        };
        // Serves both sides; delivered says whether the side that ended ever had a value. Without
        // one no pair can form, so the stream ends with the other side still running.
        auto onCompleted = [weak](bool delivered) {
            const auto s = weak.lock();
            if (s && !s->done && (--s->running == 0 || !delivered)) {
                s->done = true;
                s->down.OnCompleted();
            }
        };
        // The first source is subscribed before the second, so of several values it sends during
        // Subscribe only the last is left to be paired: 1 and 2 here, then 10 from the second,
        // give just (2, 10).
        state->subA = first.Subscribe(Observer<A>{[weak, emit](const A& value) {
                                                      if (const auto s = weak.lock(); s && !s->done) {
                                                          s->a = value;
                                                          emit(*s);
                                                      }
                                                  },
                                                  onError,
                                                  [weak, onCompleted] {
                                                      const auto s = weak.lock();
                                                      onCompleted(s && s->a.has_value());
                                                  }});
        state->subB = second.Subscribe(Observer<B>{[weak, emit](const B& value) {
                                                       if (const auto s = weak.lock(); s && !s->done) {
                                                           s->b = value;
                                                           emit(*s);
                                                       }
                                                   },
                                                   onError,
                                                   [weak, onCompleted] {
                                                       const auto s = weak.lock();
                                                       onCompleted(s && s->b.has_value());
                                                   }});
        return Subscription([state] {
            state->done = true;
            state->subA.Dispose();
            state->subB.Dispose();
        });
    });
}

}  // namespace Platform::Reactive
