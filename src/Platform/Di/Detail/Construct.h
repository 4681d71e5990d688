#pragma once

// Constructor and set-up-method injection. Not for use outside Platform::Di.

#include <memory>
#include <tuple>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "Platform/Core/IDisposable.h"
#include "Platform/Di/Container.h"
#include "Platform/Di/IInitializable.h"
#include "Platform/Di/ILateDisposable.h"

namespace Platform::Di::detail {

template <class... Ts>
struct TypeList {};

template <class C>
concept HasInject = requires {
    typename C::Inject;
};
template <class C>
concept HasInjectMethod = requires {
    typename C::InjectMethod;
};
template <class C>
concept HasInterfaces = requires {
    typename C::Interfaces;
};

template <class C>
inline constexpr bool Buildable =
    !std::is_abstract_v<C> && (HasInject<C> || std::is_default_constructible_v<C>);

template <class>
inline constexpr bool AlwaysFalse = false;

// How each entry of an Inject list is fetched for an object of class C, and what C's constructor receives.
template <class D>
struct Dependency {
    using Arg = std::shared_ptr<D>;
    template <class C>
    static Arg Get(Container& owner, const InjectContext& parent, std::string_view id = {},
                   bool optional = false) {
        InjectContext request{&owner, typeid(D), id, &typeid(C), &parent, optional, nullptr, &RaiseObject<C>};
        return std::static_pointer_cast<D>(owner.ResolveErased(request));
    }
};

template <>
struct Dependency<Container> {
    using Arg = Container&;
    template <class C>
    static Arg Get(Container& owner, const InjectContext&) {
        return owner;
    }
};

template <FixedString Name, class T>
struct Dependency<Id<Name, T>> {
    using Arg = std::shared_ptr<T>;
    template <class C>
    static Arg Get(Container& owner, const InjectContext& parent) {
        return Dependency<T>::template Get<C>(owner, parent, Name.View());
    }
};

template <class T>
struct Dependency<Optional<T>> {
    using Arg = std::shared_ptr<T>;
    template <class C>
    static Arg Get(Container& owner, const InjectContext& parent) {
        return Dependency<T>::template Get<C>(owner, parent, {}, true);
    }
};

template <FixedString Name, class T>
struct Dependency<Optional<Id<Name, T>>> {
    using Arg = std::shared_ptr<T>;
    template <class C>
    static Arg Get(Container& owner, const InjectContext& parent) {
        return Dependency<T>::template Get<C>(owner, parent, Name.View(), true);
    }
};

template <class T>
struct Dependency<Lazy<T>> {
    using Arg = Lazy<T>;
    template <class C>
    static Arg Get(Container& owner, const InjectContext&) {
        return Lazy<T>(owner.weak_from_this(), {}, &typeid(C), &RaiseObject<C>);
    }
};

template <FixedString Name, class T>
struct Dependency<Lazy<Id<Name, T>>> {
    using Arg = Lazy<T>;
    template <class C>
    static Arg Get(Container& owner, const InjectContext&) {
        return Lazy<T>(owner.weak_from_this(), std::string(Name.View()), &typeid(C), &RaiseObject<C>);
    }
};

template <class T>
struct Dependency<All<T>> {
    using Arg = std::vector<std::shared_ptr<T>>;
    template <class C>
    static Arg Get(Container& owner, const InjectContext& parent) {
        InjectContext request{&owner, typeid(T), {}, &typeid(C), &parent, true, nullptr, &RaiseObject<C>};
        Arg result;
        for (auto& instance : owner.ResolveAllErased(request)) {
            result.push_back(std::static_pointer_cast<T>(instance));
        }
        return result;
    }
};

// The Inject entry that a set-up method's parameter type stands for.
template <class P>
struct ParamDependency {
    static_assert(
        AlwaysFalse<P>,
        "an injected parameter must be std::shared_ptr<T>, Lazy<T>, std::vector<std::shared_ptr<T>> "
        "or Container&");
};
template <class T>
struct ParamDependency<std::shared_ptr<T>> {
    using type = T;
};
template <class T>
struct ParamDependency<Lazy<T>> {
    using type = Lazy<T>;
};
template <class T>
struct ParamDependency<std::vector<std::shared_ptr<T>>> {
    using type = All<T>;
};
template <>
struct ParamDependency<Container> {
    using type = Container;
};

template <class M>
struct MemberFunction;
template <class R, class B, class... Args>
struct MemberFunction<R (B::*)(Args...)> {
    using Params = TypeList<typename ParamDependency<std::remove_cvref_t<Args>>::type...>;
    static constexpr std::size_t Arity = sizeof...(Args);
};
template <class R, class B, class... Args>
struct MemberFunction<R (B::*)(Args...) noexcept> : MemberFunction<R (B::*)(Args...)> {};

template <class Marker>
struct InjectList;
template <class... Deps>
struct InjectList<Inject<Deps...>> {
    using List = TypeList<Deps...>;
};

template <class Marker>
struct InjectMethodOf;
template <auto Method, class... Deps>
struct InjectMethodOf<InjectMethod<Method, Deps...>> {
    static constexpr auto method = Method;
    using Fn = MemberFunction<decltype(Method)>;
    static_assert(sizeof...(Deps) == 0 || sizeof...(Deps) == Fn::Arity,
                  "InjectMethod lists a different number of dependencies than the method takes");
    using List = std::conditional_t<sizeof...(Deps) == 0, typename Fn::Params, TypeList<Deps...>>;
};

// Arguments are fetched left to right (braced initialisation), so singletons are built in declaration order.
template <class C, class... Deps>
std::shared_ptr<C> ConstructWith(Container& owner, const InjectContext& request, TypeList<Deps...>) {
    std::tuple<typename Dependency<Deps>::Arg...> args{Dependency<Deps>::template Get<C>(owner, request)...};
    return std::apply(
        [](auto&&... values) { return std::make_shared<C>(std::forward<decltype(values)>(values)...); },
        std::move(args));
}

template <class C, class... Deps>
void CallWith(C& object, Container& owner, const InjectContext& request, auto method, TypeList<Deps...>) {
    std::tuple<typename Dependency<Deps>::Arg...> args{Dependency<Deps>::template Get<C>(owner, request)...};
    std::apply([&](auto&&... values) { (object.*method)(std::forward<decltype(values)>(values)...); },
               std::move(args));
}

// Throws when C is already being built further up this request chain.
void CheckNotBuilding(const InjectContext& request, const std::type_info& type);

template <class C>
void InjectInto(C& object, Container& owner, const InjectContext& request) {
    if constexpr (HasInjectMethod<C>) {
        using Method = InjectMethodOf<typename C::InjectMethod>;
        CallWith(object, owner, request, Method::method, typename Method::List{});
    } else if constexpr (std::is_base_of_v<IInjectable, C>) {
        static_cast<IInjectable&>(object).InjectDependencies(owner);
    } else if constexpr (std::is_polymorphic_v<C>) {
        if (auto* injectable = dynamic_cast<IInjectable*>(&object)) {
            injectable->InjectDependencies(owner);
        }
    }
}

template <class C>
std::shared_ptr<C> Construct(const InjectContext& request, Container& owner) {
    static_assert(!std::is_abstract_v<C>, "cannot build an abstract class: bind it To<> a concrete one");
    static_assert(HasInject<C> || std::is_default_constructible_v<C>,
                  "the class needs `using Inject = Platform::Di::Inject<...>;` or a default constructor");
    CheckNotBuilding(request, typeid(C));
    std::shared_ptr<C> object;
    if constexpr (HasInject<C>) {
        object = ConstructWith<C>(owner, request, typename InjectList<typename C::Inject>::List{});
    } else {
        object = std::make_shared<C>();
    }
    if constexpr (HasInjectMethod<C>) {
        InjectInto(*object, owner, request);
    }
    return object;
}

// The contracts BindInterfacesTo<C> binds.
template <class... A, class... B>
TypeList<A..., B...> Concat(TypeList<A...>, TypeList<B...>);
template <bool Condition, class T>
using IfBase = std::conditional_t<Condition, TypeList<T>, TypeList<>>;

template <class Marker>
struct DeclaredInterfaces {
    using type = TypeList<>;
};
template <class... Is>
struct DeclaredInterfaces<Interfaces<Is...>> {
    using type = TypeList<Is...>;
};

template <class C>
struct DeclaredOf {
    using type = TypeList<>;
};
template <HasInterfaces C>
struct DeclaredOf<C> {
    using type = typename DeclaredInterfaces<typename C::Interfaces>::type;
};

template <class C>
struct InterfacesOf {
    using Declared = typename DeclaredOf<C>::type;
    using type = decltype(Concat(
        Concat(Concat(Declared{}, IfBase<std::is_base_of_v<IInitializable, C>, IInitializable>{}),
               IfBase<std::is_base_of_v<Platform::IDisposable, C>, Platform::IDisposable>{}),
        IfBase<std::is_base_of_v<ILateDisposable, C>, ILateDisposable>{}));
};

}  // namespace Platform::Di::detail
