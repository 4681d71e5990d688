#pragma once

#include <exception>
#include <functional>

namespace Platform::Reactive {

// What a subscriber hears from a stream: values, then at most one end (completion or error). A missing
// error handler rethrows the error to whoever raised it.
template <class T>
struct Observer {
    std::function<void(const T&)> onNext;
    std::function<void(std::exception_ptr)> onError;
    std::function<void()> onCompleted;

    void OnNext(const T& value) const {
        if (onNext) {
            onNext(value);
        }
    }
    void OnError(std::exception_ptr error) const {
        if (onError) {
            onError(error);
        } else {
            std::rethrow_exception(error);
        }
    }
    void OnCompleted() const {
        if (onCompleted) {
            onCompleted();
        }
    }
};

}  // namespace Platform::Reactive
