#pragma once

#include <memory>
#include <string_view>
#include <typeindex>
#include <typeinfo>

namespace Platform::Di {

class Container;

namespace detail {
struct Decoratee;
}

// One request for a dependency, as seen by conditions (When) and method bindings (FromMethod).
struct InjectContext {
    // The container the request is made in: where the requesting object lives, or where Resolve was called.
    Container* container = nullptr;
    // The contract asked for.
    std::type_index memberType = typeid(void);
    std::string_view id;
    // The object whose dependency this is; null for a Resolve call from outside.
    const std::type_info* objectType = nullptr;
    // The request that is building objectType; null at the top.
    const InjectContext* parentContext = nullptr;
    bool optional = false;
    // Set only on the request that builds a decorator: its own dependency on the contract gets this instance.
    const detail::Decoratee* decoratee = nullptr;
    // Throws a null pointer of objectType's class, so that a handler can test what it derives from.
    void (*raiseObject)() = nullptr;

    // True when the object being built is a T or derives from T.
    template <class T>
    [[nodiscard]] bool ObjectIs() const {
        if (objectType == nullptr) {
            return false;
        }
        if (*objectType == typeid(T)) {
            return true;
        }
        if (raiseObject == nullptr) {
            return false;
        }
        try {
            raiseObject();
        } catch (T*) {
            return true;
        } catch (...) {
        }
        return false;
    }
};

namespace detail {
template <class C>
[[noreturn]] void RaiseObject() {
    throw static_cast<C*>(nullptr);
}
}  // namespace detail

}  // namespace Platform::Di
