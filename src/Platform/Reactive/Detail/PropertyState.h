#pragma once

#include <concepts>
#include <memory>
#include <utility>

#include "Platform/Core/Subscription.h"
#include "Platform/Reactive/Detail/ObserverList.h"
#include "Platform/Reactive/Observable.h"

namespace Platform::Reactive::Detail {

// Shared by a property and its subscriptions, so either may go first.
template <class T>
struct PropertyState {
    T value{};
    bool hasValue = false;
    bool completed = false;
    bool notifying = false;
    bool changedWhileNotifying = false;
    ObserverList<T> observers;

    static bool Same(const T& a, const T& b) {
        if constexpr (std::equality_comparable<T>) {
            return a == b;
        } else {
            return false;  // without equality every write counts as a change
        }
    }

    // A write made by an observer while the others are being told waits for that round to end and is
    // then told to everyone, so nobody is left believing an older value than the last one they heard.
    static void Notify(const std::shared_ptr<PropertyState>& state) {
        if (state->notifying) {
            state->changedWhileNotifying = true;
            return;
        }
        state->notifying = true;
        struct Guard {
            PropertyState& s;
            ~Guard() { s.notifying = false; }
        } guard{*state};
        do {
            state->changedWhileNotifying = false;
            const T current = state->value;
            state->observers.ForEach([&](const Observer<T>& observer) { observer.OnNext(current); });
        } while (state->changedWhileNotifying && !state->completed);
    }

    static void Complete(const std::shared_ptr<PropertyState>& state) {
        if (state->completed) {
            return;
        }
        state->completed = true;
        for (const auto& observer : state->observers.TakeAll()) {
            observer->OnCompleted();
        }
    }

    static Subscription Subscribe(const std::shared_ptr<PropertyState>& state, Observer<T> observer) {
        if (state->completed) {
            observer.OnCompleted();
            return {};
        }
        const uint64_t id = state->observers.Add(observer);
        Subscription subscription([weak = std::weak_ptr<PropertyState>(state), id] {
            if (const auto s = weak.lock()) {
                s->observers.Remove(id);
            }
        });
        if (state->hasValue) {
            const T current = state->value;
            observer.OnNext(current);
        }
        return subscription;
    }

    static Observable<T> AsObservable(const std::shared_ptr<PropertyState>& state) {
        return Observable<T>([weak = std::weak_ptr<PropertyState>(state)](Observer<T> observer) {
            if (const auto s = weak.lock()) {
                return Subscribe(s, std::move(observer));
            }
            observer.OnCompleted();  // the property is gone
            return Subscription();
        });
    }
};

}  // namespace Platform::Reactive::Detail
