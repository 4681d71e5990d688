/*
 * Passes the values and the single end pushed into it on to a list of observers. The list, the
 * stopped flag and the error live in a State behind a shared_ptr: deliveries hold it strongly,
 * while subscriptions and the streams from AsObservable hold it weakly. Both ways of subscribing
 * meet in SubscribeTo, which either registers the observer or replays the end.
 */
#pragma once

#include <exception>
#include <memory>
#include <utility>

#include "Platform/Core/Subscription.h"
#include "Platform/Reactive/Detail/ObserverList.h"
#include "Platform/Reactive/Observable.h"

namespace Platform::Reactive {

// A stream fed by hand. After OnCompleted or OnError it is over: later values are dropped and a late
// subscriber hears the end at once. Destroying the subject detaches its observers without telling them.
template <class T>
class Subject {
public:
    Subject() = default;
    Subject(Subject&&) noexcept = default;
    Subject& operator=(Subject&&) noexcept = default;
    Subject(const Subject&) = delete;
    Subject& operator=(const Subject&) = delete;
    ~Subject() = default;

    // An observer may destroy the subject while hearing from it, so each delivery holds the state.
    void OnNext(const T& value) {
        const std::shared_ptr<State> state = EnsureState();
        if (!state->stopped) {
            state->observers.ForEach([&](const Observer<T>& observer) { observer.OnNext(value); });
        }
    }
    void OnError(std::exception_ptr error) {
        const std::shared_ptr<State> state = EnsureState();
        if (state->stopped) {
            return;
        }
        // The end is recorded before anyone is told, so an observer that calls back into the
        // subject finds it stopped, and one that subscribes from its handler hears the error right
        // away.
        state->stopped = true;
        state->error = error;
        for (const auto& observer : state->observers.TakeAll()) {
            observer->OnError(error);
        }
    }
    void OnCompleted() {
        const std::shared_ptr<State> state = EnsureState();
        if (state->stopped) {
            return;
        }
        state->stopped = true;
        for (const auto& observer : state->observers.TakeAll()) {
            observer->OnCompleted();
        }
    }

    [[nodiscard]] Subscription Subscribe(Observer<T> observer) const {
        return SubscribeTo(EnsureState(), std::move(observer));
    }
    // Listens to values only: completion passes unnoticed, while an error is rethrown out of the
    // subject's OnError, since this observer has no handler for it.
    [[nodiscard]] Subscription Subscribe(std::function<void(const T&)> onNext) const {
        return Subscribe(Observer<T>{std::move(onNext), nullptr, nullptr});
    }

    [[nodiscard]] Observable<T> AsObservable() const {
        // The State is created now if need be, so a stream taken from an unused subject is tied to
        // the one that later values go through.
        return Observable<T>([weak = std::weak_ptr<State>(EnsureState())](Observer<T> observer) {
            if (const auto state = weak.lock()) {
                return SubscribeTo(state, std::move(observer));
            }
            observer.OnCompleted();  // the subject is gone: nothing more will come
            return Subscription();
        });
    }

    [[nodiscard]] bool HasObservers() const { return state_ && state_->observers.Count() > 0; }
    [[nodiscard]] bool IsStopped() const { return state_ && state_->stopped; }

private:
    struct State {
        Detail::ObserverList<T> observers;
        bool stopped = false;
        std::exception_ptr error;
    };

    static Subscription SubscribeTo(const std::shared_ptr<State>& state, Observer<T> observer) {
        if (state->stopped) {
            if (state->error) {
                observer.OnError(state->error);
            } else {
                observer.OnCompleted();
            }
            return {};
        }
        const uint64_t id = state->observers.Add(std::move(observer));
        // Disposing after the subject is destroyed does nothing, since the weak pointer no longer
        // locks.
        return Subscription([weak = std::weak_ptr<State>(state), id] {
            if (const auto s = weak.lock()) {
                s->observers.Remove(id);
            }
        });
    }

    // Creates the State on first use, which also gives a moved-from subject a fresh, open one.
    // HasObservers and IsStopped test the pointer themselves and so never allocate.
    const std::shared_ptr<State>& EnsureState() const {
        if (!state_) {
            state_ = std::make_shared<State>();
        }
        return state_;
    }

    mutable std::shared_ptr<State> state_;
};

}  // namespace Platform::Reactive
