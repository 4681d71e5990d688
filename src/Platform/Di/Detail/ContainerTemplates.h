#pragma once

// Bodies of Container's member templates. Included by Container.h.

#include <memory>
#include <type_traits>
#include <vector>

#include "Platform/Di/BindingBuilder.h"
#include "Platform/Di/Container.h"
#include "Platform/Di/DecoratorBuilder.h"
#include "Platform/Di/Detail/Construct.h"
#include "Platform/Di/Detail/Signal.h"
#include "Platform/Di/SignalBindingBuilder.h"

namespace Platform::Di {

namespace detail {
template <class List>
struct BuilderFor;
template <class... Is>
struct BuilderFor<TypeList<Is...>> {
    using type = BindingBuilder<Is...>;
};
}  // namespace detail

template <class... Contracts>
BindingBuilder<Contracts...> Container::Bind() {
    return BindingBuilder<Contracts...>(*this, AddStatement());
}

template <class C>
auto Container::BindInterfacesTo() {
    using List = typename detail::InterfacesOf<C>::type;
    static_assert(!std::is_same_v<List, detail::TypeList<>>,
                  "BindInterfacesTo needs `using Interfaces = Platform::Di::Interfaces<...>;` in the class");
    typename detail::BuilderFor<List>::type builder(*this, AddStatement());
    builder.template To<C>();
    return builder;
}

template <class C>
auto Container::BindInterfacesAndSelfTo() {
    using List = decltype(detail::Concat(typename detail::InterfacesOf<C>::type{}, detail::TypeList<C>{}));
    typename detail::BuilderFor<List>::type builder(*this, AddStatement());
    builder.template To<C>();
    return builder;
}

template <class T>
BindingBuilder<T> Container::BindInstance(std::shared_ptr<T> instance) {
    BindingBuilder<T> builder(*this, AddStatement());
    builder.FromInstance(std::move(instance));
    return builder;
}

template <class T>
BindingBuilder<T> Container::Rebind() {
    Unbind<T>();
    return Bind<T>();
}

template <class I>
DecoratorBuilder<I> Container::Decorate() {
    return DecoratorBuilder<I>(AddDecoration(typeid(I)));
}

template <class T>
void Container::DeclareSignal() {
    AddSignal(typeid(T), std::make_unique<detail::SignalDeclaration<T>>());
}

template <class T>
SignalBindingBuilder<T> Container::BindSignal() {
    return SignalBindingBuilder<T>(*this);
}

template <class T>
std::shared_ptr<T> Container::ResolveAs(std::string_view id, bool optional) {
    if constexpr (std::is_same_v<T, Container>) {
        return shared_from_this();
    } else {
        const InjectContext request{this, typeid(T), id, nullptr, nullptr, optional, nullptr};
        return std::static_pointer_cast<T>(ResolveErased(request));
    }
}

template <class T>
std::vector<std::shared_ptr<T>> Container::ResolveAll() {
    const InjectContext request{this, typeid(T), {}, nullptr, nullptr, true, nullptr};
    std::vector<std::shared_ptr<T>> result;
    for (auto& instance : ResolveAllErased(request)) {
        result.push_back(std::static_pointer_cast<T>(instance));
    }
    return result;
}

template <class T>
std::vector<std::shared_ptr<T>> Container::ResolveAllLocal() {
    std::vector<std::shared_ptr<T>> result;
    for (auto& instance : ResolveAllLocalErased(typeid(T))) {
        result.push_back(std::static_pointer_cast<T>(instance));
    }
    return result;
}

template <class T>
std::shared_ptr<T> Container::Instantiate() {
    const InjectContext request{this, typeid(T), {}, nullptr, nullptr, false, nullptr};
    return detail::Construct<T>(request, *this);
}

template <class T>
void Container::Inject(T& object) {
    const InjectContext request{this, typeid(T), {}, nullptr, nullptr, false, nullptr};
    detail::InjectInto(object, *this, request);
}

}  // namespace Platform::Di
