#pragma once

#include <memory>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <utility>

#include "Platform/Di/ResolveException.h"
#include "Platform/Di/TypeName.h"

namespace Platform::Di {

class Container;

namespace detail {
struct LazyResult {
    std::shared_ptr<void> instance;
    // Kept by the container (single, cached, instance bindings), so the Lazy need not own it.
    bool shared = false;
};
// Resolves `type` from the container on behalf of `requester`; throws ResolveException when that fails or the
// container is gone.
LazyResult ResolveLazy(const std::weak_ptr<Container>& container, std::type_index type, const std::string& id,
                       const std::type_info* requester, void (*raiseRequester)(), bool optional = false);
}  // namespace detail

// A dependency resolved on first use, for objects that are bound after their consumer is built (scene
// scripts) or that would otherwise form a cycle. Copies share the resolved value. It holds its container
// weakly, and an object that the container keeps weakly as well, so a Lazy never keeps a cycle of objects
// alive.
template <class T>
class Lazy {
public:
    Lazy() = default;
    Lazy(std::weak_ptr<Container> container, std::string id, const std::type_info* requester,
         void (*raiseRequester)() = nullptr)
        : state_(std::make_shared<State>(
              State{std::move(container), std::move(id), requester, raiseRequester, {}, {}})) {}

    // The resolved object; resolves it on the first call. Throws ResolveException when it cannot be resolved.
    [[nodiscard]] std::shared_ptr<T> Value() const {
        if (!state_) {
            throw ResolveException("Lazy<" + TypeName(typeid(T)) + "> was never given a container");
        }
        if (state_->owned) {
            return state_->owned;
        }
        if (auto value = state_->shared.lock()) {
            return value;
        }
        const auto result = detail::ResolveLazy(state_->container, typeid(T), state_->id, state_->requester,
                                                state_->raiseRequester);
        auto value = std::static_pointer_cast<T>(result.instance);
        if (result.shared) {
            state_->shared = value;
        } else {
            state_->owned = value;
        }
        return value;
    }
    // Null while nothing is bound (a scene object not built yet, or a context without it), and asked again
    // on the next call; a bound object that fails to build still throws.
    [[nodiscard]] std::shared_ptr<T> TryValue() const {
        if (!state_) {
            return nullptr;
        }
        if (state_->owned) {
            return state_->owned;
        }
        if (auto value = state_->shared.lock()) {
            return value;
        }
        if (state_->container.expired()) {
            return nullptr;
        }
        const auto result = detail::ResolveLazy(state_->container, typeid(T), state_->id, state_->requester,
                                                state_->raiseRequester, true);
        auto value = std::static_pointer_cast<T>(result.instance);
        if (value && result.shared) {
            state_->shared = value;
        } else if (value) {
            state_->owned = value;
        }
        return value;
    }
    [[nodiscard]] bool IsValueCreated() const {
        return state_ && (state_->owned || !state_->shared.expired());
    }
    T* operator->() const { return Value().get(); }
    T& operator*() const { return *Value(); }

private:
    struct State {
        std::weak_ptr<Container> container;
        std::string id;
        const std::type_info* requester;
        void (*raiseRequester)();
        std::shared_ptr<T> owned;
        std::weak_ptr<T> shared;
    };
    std::shared_ptr<State> state_;
};

}  // namespace Platform::Di
