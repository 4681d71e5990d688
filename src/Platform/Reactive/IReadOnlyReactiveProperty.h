#pragma once

#include <functional>

#include "Platform/Core/Subscription.h"
#include "Platform/Reactive/Observable.h"
#include "Platform/Reactive/Observer.h"

namespace Platform::Reactive {

// A value that can be watched: a new subscriber hears the current value at once, then every change.
template <class T>
class IReadOnlyReactiveProperty {
public:
    virtual ~IReadOnlyReactiveProperty() = default;

    [[nodiscard]] virtual const T& Value() const = 0;
    // False only for a read-only property that has not yet heard from its source.
    [[nodiscard]] virtual bool HasValue() const = 0;
    [[nodiscard]] virtual Subscription Subscribe(Observer<T> observer) const = 0;
    [[nodiscard]] virtual Observable<T> AsObservable() const = 0;

    [[nodiscard]] Subscription Subscribe(std::function<void(const T&)> onNext) const {
        return Subscribe(Observer<T>{std::move(onNext), nullptr, nullptr});
    }
    [[nodiscard]] Subscription Subscribe(std::function<void(const T&)> onNext,
                                         std::function<void()> onCompleted) const {
        return Subscribe(Observer<T>{std::move(onNext), nullptr, std::move(onCompleted)});
    }
};

}  // namespace Platform::Reactive
