#pragma once

#include <memory>
#include <utility>

#include "Platform/Reactive/Detail/PropertyState.h"
#include "Platform/Reactive/IReadOnlyReactiveProperty.h"

namespace Platform::Reactive {

// A watched value: a subscriber hears the current value at once, then every change; writing an equal
// value tells nobody. Observers are told synchronously, in subscription order. Destroying the property
// detaches its observers without telling them; Dispose tells them it is over.
template <class T>
class ReactiveProperty final : public IReadOnlyReactiveProperty<T> {
public:
    using IReadOnlyReactiveProperty<T>::Subscribe;

    ReactiveProperty() = default;
    explicit ReactiveProperty(T initial) { GetState().value = std::move(initial); }
    ReactiveProperty(ReactiveProperty&&) noexcept = default;
    ReactiveProperty& operator=(ReactiveProperty&&) noexcept = default;
    ReactiveProperty(const ReactiveProperty&) = delete;
    ReactiveProperty& operator=(const ReactiveProperty&) = delete;
    ~ReactiveProperty() override = default;

    [[nodiscard]] const T& Value() const override { return GetState().value; }
    [[nodiscard]] bool HasValue() const override { return true; }

    void SetValue(T value) {
        const auto state = EnsureState();
        if (State::Same(state->value, value)) {
            return;
        }
        state->value = std::move(value);
        State::Notify(state);
    }
    // Tells the observers even when the value is unchanged.
    void SetValueAndForceNotify(T value) {
        const auto state = EnsureState();
        state->value = std::move(value);
        State::Notify(state);
    }

    [[nodiscard]] Subscription Subscribe(Observer<T> observer) const override {
        return State::Subscribe(EnsureState(), std::move(observer));
    }
    [[nodiscard]] Observable<T> AsObservable() const override { return State::AsObservable(EnsureState()); }

    [[nodiscard]] bool HasObservers() const { return state_ && state_->observers.Count() > 0; }
    // Completes every observer; later subscribers are completed at once.
    void Dispose() { State::Complete(EnsureState()); }

private:
    using State = Detail::PropertyState<T>;

    State& GetState() const { return *EnsureState(); }
    const std::shared_ptr<State>& EnsureState() const {
        if (!state_) {
            state_ = std::make_shared<State>();
            state_->hasValue = true;
        }
        return state_;
    }

    mutable std::shared_ptr<State> state_;
};

}  // namespace Platform::Reactive
