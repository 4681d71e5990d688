#pragma once

#include <memory>

namespace Tarnwick::Quillmoor::UI::ReactiveUtilities {

// Turns an element into a handle of its item view and destroys the view again:
// IItemLifetimeManager<TContext, THandle> for an element, IItemLifetimeManager<THandle> without one.
template <class... TArgs>
class IItemLifetimeManager;

template <class TContext, class THandle>
class IItemLifetimeManager<TContext, THandle> {
public:
    virtual ~IItemLifetimeManager() = default;

    [[nodiscard]] virtual std::shared_ptr<THandle> Instantiate(const TContext& context) = 0;
    virtual void Destroy(const THandle& handle) = 0;
};

template <class THandle>
class IItemLifetimeManager<THandle> {
public:
    virtual ~IItemLifetimeManager() = default;

    [[nodiscard]] virtual std::shared_ptr<THandle> Instantiate() = 0;
    virtual void Destroy(const THandle& handle) = 0;
};

}  // namespace Tarnwick::Quillmoor::UI::ReactiveUtilities
