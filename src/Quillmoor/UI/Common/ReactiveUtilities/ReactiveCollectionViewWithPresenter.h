#pragma once

#include <memory>

#include "Common/Option/Option.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/ObjectRef.h"
#include "Quillmoor/UI/Common/ReactiveUtilities/IItemWithPresenterFactoryProduct.h"
#include "Quillmoor/UI/Common/ReactiveUtilities/IItemWithPresenterHandle.h"
#include "Quillmoor/UI/Common/ReactiveUtilities/ReactiveCollectionViewRoles.h"

namespace Tarnwick::Quillmoor::UI::ReactiveUtilities {

namespace Detail {
// A template copy with its TPresenter script (none when the copy has none), as product and handle.
template <class TPresenter>
struct PresenterItemView final : IItemWithPresenterHandle<TPresenter>,
                                 IItemWithPresenterFactoryProduct<TPresenter> {
    // The presenter may be an interface of a script: the script is what is tracked.
    PresenterItemView(Platform::Engine::GameObject* copy, TPresenter* presenter)
        : sceneObject(copy),
          script(dynamic_cast<Platform::Engine::Component*>(presenter)),
          presenter(presenter) {}
    [[nodiscard]] Platform::Engine::GameObject* SceneObject() const override { return sceneObject.Get(); }
    [[nodiscard]] Common::Option<TPresenter*> Presenter() const override {
        return script.Get() != nullptr ? presenter : nullptr;
    }
    Platform::Engine::ObjectRef<Platform::Engine::GameObject> sceneObject;
    Platform::Engine::ObjectRef<Platform::Engine::Component> script;
    TPresenter* presenter;
};

template <class TPresenter>
struct PresenterItemViewWrap {
    static std::shared_ptr<IItemWithPresenterFactoryProduct<TPresenter>> MakeProduct(
        Platform::Engine::GameObject& copy) {
        return std::make_shared<PresenterItemView<TPresenter>>(&copy, copy.GetComponent<TPresenter>());
    }
    static std::shared_ptr<IItemWithPresenterHandle<TPresenter>> MakeHandle(
        const IItemWithPresenterFactoryProduct<TPresenter>& product) {
        return std::make_shared<PresenterItemView<TPresenter>>(product.SceneObject(),
                                                               product.Presenter().GetOrElse(nullptr));
    }
};
}  // namespace Detail

// A collection view whose item views carry a presenter script, handed out with each handle.
template <class TContext, class TPresenter>
class ReactiveCollectionViewWithPresenter
    : public Detail::ReactiveCollectionViewRoles<TContext, IItemWithPresenterHandle<TPresenter>,
                                                 IItemWithPresenterFactoryProduct<TPresenter>,
                                                 Detail::PresenterItemViewWrap<TPresenter>> {};

}  // namespace Tarnwick::Quillmoor::UI::ReactiveUtilities
