#pragma once

#include <memory>

namespace Tarnwick::Quillmoor::UI::ReactiveUtilities {

// Makes item views: IItemFactory<TContext, TProduct> for an element, IItemFactory<TProduct> without one.
template <class... TArgs>
class IItemFactory;

template <class TContext, class TProduct>
class IItemFactory<TContext, TProduct> {
public:
    virtual ~IItemFactory() = default;

    [[nodiscard]] virtual std::shared_ptr<TProduct> Create(const TContext& context) = 0;
};

template <class TProduct>
class IItemFactory<TProduct> {
public:
    virtual ~IItemFactory() = default;

    [[nodiscard]] virtual std::shared_ptr<TProduct> Create() = 0;
};

}  // namespace Tarnwick::Quillmoor::UI::ReactiveUtilities
