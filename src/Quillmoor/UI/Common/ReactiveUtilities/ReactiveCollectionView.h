/*
 * Supplies the plainest product and handle for the shared view roles: one struct that serves as
 * both and refers to the copied scene object. The default item factory calls MakeProduct on a new
 * copy, then the default lifetime manager calls MakeHandle on that product. ReactiveCollectionView
 * itself just plugs these types into the roles.
 */
#pragma once

#include <memory>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/ObjectRef.h"
#include "Quillmoor/UI/Common/ReactiveUtilities/IItemFactoryProduct.h"
#include "Quillmoor/UI/Common/ReactiveUtilities/IItemHandle.h"
#include "Quillmoor/UI/Common/ReactiveUtilities/ReactiveCollectionViewRoles.h"

namespace Tarnwick::Quillmoor::UI::ReactiveUtilities {

namespace Detail {
// A template copy as product and handle: the copy alone.
struct PlainItemView final : IItemHandle, IItemFactoryProduct {
    explicit PlainItemView(Platform::Engine::GameObject& copy) : sceneObject(&copy) {}
    [[nodiscard]] Platform::Engine::GameObject* SceneObject() const override { return sceneObject.Get(); }
    Platform::Engine::ObjectRef<Platform::Engine::GameObject> sceneObject;
};

struct PlainItemViewWrap {
    static std::shared_ptr<IItemFactoryProduct> MakeProduct(Platform::Engine::GameObject& copy) {
        return std::make_shared<PlainItemView>(copy);
    }
    // Builds a second item view over the same copy, so the handle does not depend on the product's
    // lifetime. The scene object is dereferenced and must still exist, as it does right after
    // MakeProduct.
    static std::shared_ptr<IItemHandle> MakeHandle(const IItemFactoryProduct& product) {
        return std::make_shared<PlainItemView>(*product.SceneObject());
    }
};
}  // namespace Detail

// A collection view whose item views are plain template copies.
template <class TContext>
class ReactiveCollectionView
    : public Detail::ReactiveCollectionViewRoles<TContext, IItemHandle, IItemFactoryProduct,
                                                 Detail::PlainItemViewWrap> {};

}  // namespace Tarnwick::Quillmoor::UI::ReactiveUtilities
