/*
 * Turns a BindSignal call into a statement in the container whose product is a live subscription.
 * ToMethod stores the handler in a shared spec and registers the statement; the subscription
 * itself is made later, when the container runs the statement's create function. FromResolve and
 * FromResolveAll change a flag in the same spec, which is read at each firing, so they still take
 * effect although they follow the registration.
 */
#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "Platform/Di/Container.h"
#include "Platform/Di/Detail/Signal.h"

namespace Platform::Di {

namespace detail {
// Takes the class out of a member function pointer type. const and noexcept are part of that type,
// hence four specialisations; a pointer with a & or && qualifier matches none of them and does not
// compile.
template <class M>
struct MemberClass;
template <class R, class C, class... Args>
struct MemberClass<R (C::*)(Args...)> {
    using type = C;
};
template <class R, class C, class... Args>
struct MemberClass<R (C::*)(Args...) const> {
    using type = C;
};
template <class R, class C, class... Args>
struct MemberClass<R (C::*)(Args...) noexcept> {
    using type = C;
};
template <class R, class C, class... Args>
struct MemberClass<R (C::*)(Args...) const noexcept> {
    using type = C;
};

template <class T>
struct SignalHandlerSpec {
    // When this is set it is the one that runs, and the two members below are not looked at.
    std::function<void(const T&)> plain;
    std::function<void(Container&, bool all, const T&)> viaResolve;
    bool all = false;
};

}  // namespace detail

// BindSignal<T>() forms:
//   .ToMethod([](const T& s) { ... })                     a plain handler
//   .ToMethod(&Model::Handle).FromResolve()               resolves Model at each firing (Handle(const T&) or
//   ()) .ToMethod<Model>([](Model& m, const T& s) { ... }).FromResolve()
//   ... .FromResolveAll()                                 every Model bound
// The handler runs synchronously when the signal fires on any bus of the declaring container or a child.
template <class T>
class SignalBindingBuilder {
public:
    explicit SignalBindingBuilder(Container& container)
        : container_(&container), spec_(std::make_shared<detail::SignalHandlerSpec<T>>()) {}

    template <class F>
    SignalBindingBuilder& ToMethod(F handler) {
        if constexpr (std::is_member_function_pointer_v<F>) {
            // For &Model::Handle this names Model as C, which selects the overload below.
            return ToMethod<typename detail::MemberClass<F>::type>(handler);
        } else {
            static_assert(std::is_invocable_v<F&, const T&> || std::is_invocable_v<F&>,
                          "a signal handler takes the signal (const T&) or nothing");
            // mutable lets a handler change its own captures, and those changes last from one
            // firing to the next.
            spec_->plain = [handler = std::move(handler)](const T& signal) mutable {
                if constexpr (std::is_invocable_v<F&, const T&>) {
                    handler(signal);
                } else {
                    handler();
                }
            };
            Register();
            return *this;
        }
    }
    template <class C, class F>
    SignalBindingBuilder& ToMethod(F handler) {
        static_assert(std::is_invocable_v<F&, C&, const T&> || std::is_invocable_v<F&, C&>,
                      "a resolved signal handler takes (C&, const T&) or (C&)");
        // The container is a parameter rather than a capture, so the stored function does not keep
        // it alive or point to it.
        spec_->viaResolve = [handler = std::move(handler)](Container& container, bool all,
                                                           const T& signal) mutable {
            auto call = [&](C& target) {
                if constexpr (std::is_invocable_v<F&, C&, const T&>) {
                    std::invoke(handler, target, signal);
                } else {
                    std::invoke(handler, target);
                }
            };
            if (all) {
                for (const auto& target : container.ResolveAll<C>()) {
                    call(*target);
                }
            } else {
                call(*container.Resolve<C>());
            }
        };
        Register();
        return *this;
    }
    // Resolve the target at each firing (the default for the member forms).
    SignalBindingBuilder& FromResolve() {
        // The last of FromResolve and FromResolveAll wins.
        spec_->all = false;
        return *this;
    }
    SignalBindingBuilder& FromResolveAll() {
        spec_->all = true;
        return *this;
    }

private:
    void Register() {
        // A second ToMethod on the same builder changes the spec but adds no second statement, so
        // one firing does not run the handler twice.
        if (registered_) {
            return;
        }
        registered_ = true;
        detail::Statement& statement = container_->AddStatement();
        statement.hidden = true;
        statement.nonLazy = true;
        statement.scope = detail::Scope::Cached;
        statement.concrete = &typeid(detail::SignalHandlerBinding);
        // IDisposable is the contract a Kernel collects its disposal list by, so the kernel can
        // hold this binding and end it with the container.
        statement.contracts.push_back({typeid(Platform::IDisposable),
                                       &detail::UpCast<detail::SignalHandlerBinding, Platform::IDisposable>});
        statement.create = [spec = spec_](const InjectContext&, Container& owner) -> detail::Erased {
            // The signal is looked up here and not in BindSignal, so its declaration may come
            // after the handler's binding as long as it precedes this call.
            auto& declaration = detail::RequireSignal<T>(owner.FindSignal(typeid(T)), "Cannot bind");
            // The declaration may belong to a parent that outlives this container. A strong
            // pointer in its subscriber list would keep the container alive; with a weak one, the
            // resolved form does nothing once the container is gone.
            std::weak_ptr<Container> weak = owner.weak_from_this();
            Subscription subscription = declaration.subscribers.Subscribe([spec, weak](const T& signal) {
                if (spec->plain) {
                    spec->plain(signal);
                } else if (auto container = weak.lock()) {
                    spec->viaResolve(*container, spec->all, signal);
                }
            });
            return std::make_shared<detail::SignalHandlerBinding>(std::move(subscription));
        };
    }

    Container* container_;
    std::shared_ptr<detail::SignalHandlerSpec<T>> spec_;
    bool registered_ = false;
};

}  // namespace Platform::Di
