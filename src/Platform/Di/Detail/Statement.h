#pragma once

// Type-erased records behind the fluent binding API. Not for use outside Platform::Di.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

#include "Platform/Di/InjectContext.h"

namespace Platform::Di {

class Container;

namespace detail {

// An instance as stored: points at the binding's concrete type (or at the contract, for casts' results).
using Erased = std::shared_ptr<void>;
using Caster = Erased (*)(const Erased&);

template <class From, class To>
Erased UpCast(const Erased& instance) {
    std::shared_ptr<To> contract = std::static_pointer_cast<From>(instance);
    return contract;
}

enum class Scope { Transient, Cached, Single };
enum class CopyMode { None, DirectSubContainers, AllSubContainers };

struct Contract {
    std::type_index type;
    Caster cast;
};

using Condition = std::function<bool(const InjectContext&)>;
// Makes the concrete instance. `request` is the request being served; `owner` holds the binding.
using Creator = std::function<Erased(const InjectContext& request, Container& owner)>;

struct Slot {
    Erased instance;
    bool building = false;
};

// One Bind...() statement: its contracts share one source and one scope.
struct Statement {
    std::vector<Contract> contracts;
    std::string id;
    Condition condition;
    Scope scope = Scope::Transient;
    bool nonLazy = false;
    CopyMode copy = CopyMode::None;
    const std::type_info* concrete = nullptr;
    // Built by constructor injection: AsSingle then shares one instance per concrete type and container.
    bool constructs = false;
    // Bookkeeping bindings (signal handlers): seen by the kernel, not by Resolve.
    bool hidden = false;
    bool rootResolved = false;
    Creator create;
    Slot slot;
};

struct Decoratee {
    std::type_index type;
    Erased instance;
};

struct Decoration {
    std::type_index contract;
    Condition condition;
    // Builds the decorator around `inner` (already cast to the contract) and returns it cast to the contract.
    std::function<Erased(const InjectContext& request, Container& owner, const Erased& inner)> create;
    // Decorators of shared instances are made once per inner instance.
    std::vector<std::pair<std::weak_ptr<void>, Erased>> cache;
};

// "Unable to resolve IFoo while building Bar <- Baz" + (reason ? ": " + reason : "").
std::string FailureMessage(const InjectContext& request, std::string_view reason = {});

struct SignalDeclarationBase {
    virtual ~SignalDeclarationBase() = default;
};

}  // namespace detail
}  // namespace Platform::Di
