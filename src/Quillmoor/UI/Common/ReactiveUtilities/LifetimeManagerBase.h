#pragma once

#include <memory>

#include "Platform/Engine/Object.h"
#include "Quillmoor/UI/Common/ReactiveUtilities/IItemFactory.h"
#include "Quillmoor/UI/Common/ReactiveUtilities/IItemLifetimeManager.h"

namespace Tarnwick::Quillmoor::UI::ReactiveUtilities {

// Makes item views through a factory and wraps each product as a handle (the subclass's part); destroying
// a handle destroys its item view. LifetimeManagerBase<TContext, THandle, TProduct>, or
// LifetimeManagerBase<THandle, TProduct> without elements. The factory must outlive the manager.
template <class... TArgs>
class LifetimeManagerBase;

template <class TContext, class THandle, class TProduct>
class LifetimeManagerBase<TContext, THandle, TProduct> : public IItemLifetimeManager<TContext, THandle> {
public:
    explicit LifetimeManagerBase(IItemFactory<TContext, TProduct>& factory) : factory_(factory) {}

    [[nodiscard]] std::shared_ptr<THandle> Instantiate(const TContext& context) override {
        return CreateHandle(factory_.Create(context));
    }
    void Destroy(const THandle& handle) override { Platform::Engine::Object::Destroy(handle.SceneObject()); }

protected:
    [[nodiscard]] virtual std::shared_ptr<THandle> CreateHandle(std::shared_ptr<TProduct> product) = 0;

private:
    IItemFactory<TContext, TProduct>& factory_;
};

template <class THandle, class TProduct>
class LifetimeManagerBase<THandle, TProduct> : public IItemLifetimeManager<THandle> {
public:
    explicit LifetimeManagerBase(IItemFactory<TProduct>& factory) : factory_(factory) {}

    [[nodiscard]] std::shared_ptr<THandle> Instantiate() override { return CreateHandle(factory_.Create()); }
    void Destroy(const THandle& handle) override { Platform::Engine::Object::Destroy(handle.SceneObject()); }

protected:
    [[nodiscard]] virtual std::shared_ptr<THandle> CreateHandle(std::shared_ptr<TProduct> product) = 0;

private:
    IItemFactory<TProduct>& factory_;
};

}  // namespace Tarnwick::Quillmoor::UI::ReactiveUtilities
