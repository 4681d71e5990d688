#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "Platform/Di/Container.h"
#include "Platform/Di/Detail/Construct.h"

namespace Platform::Di {

// Decorate<I>().With<D>() and, optionally, where it applies. D derives from I and takes an I among its
// dependencies: that one is the instance being decorated. Decorators of one container apply in the order
// declared (the last is outermost); a parent's decorators wrap before a child's.
template <class I>
class DecoratorBuilder {
public:
    explicit DecoratorBuilder(detail::Decoration& decoration) : decoration_(&decoration) {}

    template <class D>
    DecoratorBuilder& With() {
        static_assert(std::is_convertible_v<D*, I*>, "a decorator must implement the contract it decorates");
        decoration_->create = [](const InjectContext& request, Container& owner,
                                 const detail::Erased& inner) -> detail::Erased {
            const detail::Decoratee decoratee{typeid(I), inner};
            InjectContext building = request;
            building.decoratee = &decoratee;
            std::shared_ptr<I> decorator = detail::Construct<D>(building, owner);
            return decorator;
        };
        return *this;
    }
    DecoratorBuilder& When(std::function<bool(const InjectContext&)> condition) {
        decoration_->condition = std::move(condition);
        return *this;
    }
    // Only consumers of these classes (or of classes derived from them) get the decorated object; everyone
    // else gets the plain one.
    template <class... Consumers>
    DecoratorBuilder& WhenInjectedInto() {
        return When([](const InjectContext& request) { return (request.ObjectIs<Consumers>() || ...); });
    }

private:
    detail::Decoration* decoration_;
};

}  // namespace Platform::Di
