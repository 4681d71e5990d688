#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>

#include "Platform/Di/Container.h"
#include "Platform/Di/Detail/Construct.h"
#include "Platform/Di/TypeName.h"

namespace Platform::Di {

namespace detail {
template <class R>
struct Pointee {
    using type = R;
};
template <class U>
struct Pointee<std::shared_ptr<U>> {
    using type = U;
};
template <class R>
inline constexpr bool IsSharedPtr = false;
template <class U>
inline constexpr bool IsSharedPtr<std::shared_ptr<U>> = true;

// What a method or factory made, as an instance of U; a null result is an error of the binding.
template <class U, class R>
Erased Wrap(R&& result, const InjectContext& request) {
    if constexpr (IsSharedPtr<std::remove_cvref_t<R>>) {
        if (!result) {
            throw ResolveException(FailureMessage(request, "its method or factory returned nothing"));
        }
        return std::shared_ptr<U>(std::forward<R>(result));
    } else {
        return std::make_shared<U>(std::forward<R>(result));
    }
}

template <class F>
decltype(auto) CallMethod(F& method, const InjectContext& request) {
    if constexpr (std::is_invocable_v<F&, const InjectContext&>) {
        return method(request);
    } else {
        return method();
    }
}
}  // namespace detail

// The fluent part of Bind<Contracts...>(): where instances come from, how long they live, when the binding
// applies. Every call returns the builder, in any order.
template <class... Contracts>
class BindingBuilder {
    static_assert(sizeof...(Contracts) > 0, "Bind needs at least one contract");
    using First = std::tuple_element_t<0, std::tuple<Contracts...>>;

public:
    BindingBuilder(Container& container, detail::Statement& statement)
        : container_(&container), statement_(&statement) {
        (container.IndexContract(statement, typeid(Contracts), nullptr), ...);
        if constexpr (sizeof...(Contracts) == 1 && detail::Buildable<First>) {
            To<First>();
        }
    }

    // --- Sources -------------------------------------------------------------------------------------------
    // Built by constructor injection (C::Inject, or the default constructor), then C::InjectMethod if any.
    template <class C>
    BindingBuilder& To() {
        SetConcrete<C>();
        statement_->constructs = true;
        statement_->create = [](const InjectContext& request, Container& owner) -> detail::Erased {
            return detail::Construct<C>(request, owner);
        };
        resolveConcrete_ = &ResolveConcrete<C>;
        return *this;
    }
    template <class U>
    BindingBuilder& FromInstance(std::shared_ptr<U> instance) {
        if (!instance) {
            throw std::invalid_argument("FromInstance: null instance bound as " + TypeName(typeid(First)));
        }
        SetConcrete<U>();
        statement_->constructs = false;
        statement_->scope = detail::Scope::Single;
        statement_->create = [instance = std::move(instance)](
                                 const InjectContext&, Container&) -> detail::Erased { return instance; };
        return *this;
    }
    // A value (a token, a config record) copied into the container.
    template <class U>
    requires(!detail::IsSharedPtr<std::remove_cvref_t<U>>) BindingBuilder& FromInstance(U&& value) {
        static_assert(!std::is_pointer_v<std::remove_cvref_t<U>>,
                      "bind a std::shared_ptr (or NonOwning(pointer)), not a raw pointer");
        return FromInstance(std::make_shared<std::remove_cvref_t<U>>(std::forward<U>(value)));
    }
    // method() or method(const InjectContext&), returning std::shared_ptr<U> or a U by value. The context's
    // container is the one the request is made in (a child's, when a child asks for a parent's binding).
    template <class F>
    BindingBuilder& FromMethod(F method) {
        using Result = decltype(detail::CallMethod(std::declval<F&>(), std::declval<const InjectContext&>()));
        using U = typename detail::Pointee<std::remove_cvref_t<Result>>::type;
        SetConcrete<U>();
        statement_->constructs = false;
        statement_->create = [method = std::move(method)](const InjectContext& request,
                                                          Container&) mutable -> detail::Erased {
            return detail::Wrap<U>(detail::CallMethod(method, request), request);
        };
        return *this;
    }
    // A factory class, built by injection each time, whose Create() makes the instance.
    template <class F>
    BindingBuilder& FromFactory() {
        using Result = decltype(std::declval<F&>().Create());
        using U = typename detail::Pointee<std::remove_cvref_t<Result>>::type;
        SetConcrete<U>();
        statement_->constructs = false;
        statement_->create = [](const InjectContext& request, Container& owner) -> detail::Erased {
            auto factory = detail::Construct<F>(request, owner);
            return detail::Wrap<U>(factory->Create(), request);
        };
        return *this;
    }
    // Another binding of U supplies the instance (the same object under more contracts).
    template <class U>
    BindingBuilder& FromResolve() {
        static_assert(!(std::is_same_v<U, Contracts> || ...), "a binding cannot resolve itself");
        SetConcrete<U>();
        statement_->constructs = false;
        statement_->create = &ResolveConcrete<U>;
        return *this;
    }
    // After To<C>(): C's own binding supplies the instance.
    BindingBuilder& FromResolve() {
        if (!resolveConcrete_) {
            throw std::logic_error("FromResolve() needs To<C>() first, binding " + TypeName(typeid(First)));
        }
        statement_->constructs = false;
        statement_->create = resolveConcrete_;
        return *this;
    }
    // A private child container, filled by `install`, supplies the instance of U.
    template <class U = First>
    BindingBuilder& FromSubContainerResolve(std::function<void(Container&)> install) {
        SetConcrete<U>();
        statement_->constructs = false;
        statement_->create = [install = std::move(install)](const InjectContext& request,
                                                            Container& owner) -> detail::Erased {
            Container& sub = owner.CreateOwnedSubContainer();
            install(sub);
            sub.ResolveRoots();
            InjectContext inner{&sub,     typeid(U), {},      request.objectType,
                                &request, false,     nullptr, request.raiseObject};
            return sub.ResolveErased(inner);
        };
        return *this;
    }

    // --- Scope ---------------------------------------------------------------------------------------------
    // One instance for the container (shared by every binding of the same class built by injection).
    BindingBuilder& AsSingle() {
        statement_->scope = detail::Scope::Single;
        return *this;
    }
    // One instance for this binding.
    BindingBuilder& AsCached() {
        statement_->scope = detail::Scope::Cached;
        return *this;
    }
    // A new instance at every resolution (the default).
    BindingBuilder& AsTransient() {
        statement_->scope = detail::Scope::Transient;
        return *this;
    }
    // Built by ResolveRoots(), in binding order.
    BindingBuilder& NonLazy() {
        statement_->nonLazy = true;
        return *this;
    }

    // --- Conditions ----------------------------------------------------------------------------------------
    BindingBuilder& WithId(std::string id) {
        statement_->id = std::move(id);
        return *this;
    }
    // A binding whose condition holds wins over one without a condition. WhenInjectedInto matches consumers
    // of the listed classes and of classes derived from them (a consumer named by its interface).
    BindingBuilder& When(std::function<bool(const InjectContext&)> condition) {
        statement_->condition = std::move(condition);
        return *this;
    }
    template <class... Consumers>
    BindingBuilder& WhenInjectedInto() {
        return When([](const InjectContext& request) { return (request.ObjectIs<Consumers>() || ...); });
    }

    // --- Sub-containers ------------------------------------------------------------------------------------
    // Each child created later gets its own copy of this binding (and its own instance).
    BindingBuilder& CopyIntoAllSubContainers() {
        statement_->copy = detail::CopyMode::AllSubContainers;
        return *this;
    }
    BindingBuilder& CopyIntoDirectSubContainers() {
        statement_->copy = detail::CopyMode::DirectSubContainers;
        return *this;
    }

private:
    template <class U>
    void SetConcrete() {
        static_assert((std::is_convertible_v<U*, Contracts*> && ...),
                      "the bound class must derive (publicly, unambiguously) from every contract");
        statement_->concrete = &typeid(U);
        (container_->SetContractCast(*statement_, typeid(Contracts), &detail::UpCast<U, Contracts>), ...);
    }

    template <class U>
    static detail::Erased ResolveConcrete(const InjectContext& request, Container& owner) {
        InjectContext inner{&owner,   typeid(U), {},      request.objectType,
                            &request, false,     nullptr, request.raiseObject};
        return owner.ResolveErased(inner);
    }

    Container* container_;
    detail::Statement* statement_;
    detail::Erased (*resolveConcrete_)(const InjectContext&, Container&) = nullptr;
};

// A shared pointer that does not own: for objects whose owner outlives the container (engine components).
template <class T>
std::shared_ptr<T> NonOwning(T* object) {
    return std::shared_ptr<T>(std::shared_ptr<void>(), object);
}

}  // namespace Platform::Di
