#pragma once

#include <memory>
#include <optional>
#include <utility>

#include "Platform/Reactive/Detail/PropertyState.h"
#include "Platform/Reactive/IReadOnlyReactiveProperty.h"

namespace Platform::Reactive {

// Follows a stream and keeps its latest value as a watched property (equal values tell nobody). It
// listens from construction until it is destroyed; the end of the source (completion or error) completes
// its observers.
template <class T>
class ReadOnlyReactiveProperty final : public IReadOnlyReactiveProperty<T> {
public:
    using IReadOnlyReactiveProperty<T>::Subscribe;

    // Without an initial value HasValue() is false (and Value() the type's default) until the source
    // delivers one; subscribers hear nothing before that.
    explicit ReadOnlyReactiveProperty(const Observable<T>& source, std::optional<T> initial = std::nullopt)
        : state_(std::make_shared<State>()) {
        if (initial) {
            state_->value = std::move(*initial);
            state_->hasValue = true;
        }
        const std::weak_ptr<State> weak = state_;
        source_ = source.Subscribe(
            Observer<T>{[weak](const T& value) {
                            const auto state = weak.lock();
                            if (!state || (state->hasValue && State::Same(state->value, value))) {
                                return;
                            }
                            state->value = value;
                            state->hasValue = true;
                            State::Notify(state);
                        },
                        [weak](std::exception_ptr) {
                            if (const auto state = weak.lock()) {
                                State::Complete(state);
                            }
                        },
                        [weak] {
                            if (const auto state = weak.lock()) {
                                State::Complete(state);
                            }
                        }});
    }
    ReadOnlyReactiveProperty(const ReadOnlyReactiveProperty&) = delete;
    ReadOnlyReactiveProperty& operator=(const ReadOnlyReactiveProperty&) = delete;
    ~ReadOnlyReactiveProperty() override = default;

    [[nodiscard]] const T& Value() const override { return state_->value; }
    [[nodiscard]] bool HasValue() const override { return state_->hasValue; }
    [[nodiscard]] Subscription Subscribe(Observer<T> observer) const override {
        return State::Subscribe(state_, std::move(observer));
    }
    [[nodiscard]] Observable<T> AsObservable() const override { return State::AsObservable(state_); }

private:
    using State = Detail::PropertyState<T>;
    std::shared_ptr<State> state_;
    Subscription source_;
};

}  // namespace Platform::Reactive
