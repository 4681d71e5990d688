#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <utility>

#include "Platform/Core/Subscription.h"
#include "Platform/Di/Container.h"
#include "Platform/Di/Detail/Signal.h"
#include "Platform/Di/ILateDisposable.h"
#include "Platform/Di/Inject.h"

namespace Platform::Di {

// Typed, synchronous signals. A signal is declared in a container and can be fired and subscribed through the
// bus of that container or of any child: a signal of the application context reaches subscribers of the game
// context and the other way round. Subscribers run in subscription order; one added during a delivery first
// runs at the next firing. A subscriber that throws ends the delivery and the exception reaches Fire's
// caller.
//
// Each container has its own bus (SignalBusInstaller). When the bus is late-disposed with its container, the
// subscriptions made through it end, so a disposed context never hears a parent's signals again.
class SignalBus final : public ILateDisposable {
public:
    using Inject = Platform::Di::Inject<Container>;
    explicit SignalBus(Container& container);
    SignalBus(const SignalBus&) = delete;
    SignalBus& operator=(const SignalBus&) = delete;
    ~SignalBus() override;

    template <class T>
    void DeclareSignal() {
        Owner().template DeclareSignal<T>();
    }
    template <class T>
    [[nodiscard]] bool IsSignalDeclared() const {
        return Find(typeid(T)) != nullptr;
    }

    // Throws SignalException when T is not declared.
    template <class T>
    void Fire(const T& signal) {
        detail::RequireSignal<T>(Find(typeid(T)), "Cannot fire").subscribers.Invoke(signal);
    }
    template <class T>
    void Fire() {
        Fire(T{});
    }
    // Does nothing when T is not declared; returns whether it was.
    template <class T>
    bool TryFire(const T& signal) {
        auto* declaration = Find(typeid(T));
        if (declaration == nullptr) {
            return false;
        }
        static_cast<detail::SignalDeclaration<T>*>(declaration)->subscribers.Invoke(signal);
        return true;
    }
    template <class T>
    bool TryFire() {
        return TryFire(T{});
    }

    // handler(const T&) or handler(). Dispose the returned subscription to unsubscribe.
    template <class T, class F>
    [[nodiscard]] Subscription Subscribe(F handler) {
        static_assert(std::is_invocable_v<F&, const T&> || std::is_invocable_v<F&>,
                      "a signal handler takes the signal (const T&) or nothing");
        auto& declaration = detail::RequireSignal<T>(Find(typeid(T)), "Cannot subscribe to");
        Subscription inner;
        if constexpr (std::is_invocable_v<F&, const T&>) {
            inner = declaration.subscribers.Subscribe(std::move(handler));
        } else {
            inner = declaration.subscribers.Subscribe(
                [handler = std::move(handler)](const T&) mutable { handler(); });
        }
        return Track(std::move(inner));
    }
    // The same as disposing the subscription.
    static void Unsubscribe(Subscription& subscription) { subscription.Dispose(); }

    // Ends every subscription made through this bus.
    void LateDispose() override;

private:
    using Tracked = std::unordered_map<uint64_t, Subscription>;

    [[nodiscard]] detail::SignalDeclarationBase* Find(std::type_index type) const;
    [[nodiscard]] Container& Owner() const;
    Subscription Track(Subscription inner);

    std::weak_ptr<Container> container_;
    std::shared_ptr<Tracked> tracked_;
    uint64_t nextId_ = 0;
};

}  // namespace Platform::Di
