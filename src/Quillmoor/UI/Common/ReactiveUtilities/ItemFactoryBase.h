/*
 * Turns a template into a product in two steps: CreateInternal asks the provider for a template
 * and has CopyTemplate put an active copy under the parent, then the subclass's CreateProduct
 * wraps that copy. Create runs both steps in that order on every call and keeps no result, so the
 * provider may pick a different template each time. The number of type arguments selects the form:
 * two with an element, one without.
 */
#pragma once

#include <memory>
#include <stdexcept>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/ObjectRef.h"
#include "Platform/Engine/Transform.h"
#include "Quillmoor/UI/Common/ReactiveUtilities/IItemFactory.h"
#include "Quillmoor/UI/Common/ReactiveUtilities/ITemplateProvider.h"

namespace Tarnwick::Quillmoor::UI::ReactiveUtilities {

namespace Detail {
// A copy of the template under the parent, active even when the template is kept inactive.
inline Platform::Engine::GameObject& CopyTemplate(Platform::Engine::GameObject* templateObject,
                                                  Platform::Engine::Transform* parent) {
    // A null template stops here, before anything is copied. In a collection view the exception
    // ends up in AddInstance, which logs it and carries on.
    if (templateObject == nullptr) {
        throw std::runtime_error("The item view has no template");
    }
    Platform::Engine::GameObject* copy = Platform::Engine::Object::Instantiate(*templateObject, parent);
    // Both the check and the change are on the copy, so a template kept inactive in the scene
    // stays that way.
    if (!copy->ActiveSelf()) {
        copy->SetActive(true);
    }
    return *copy;
}
}  // namespace Detail

// Copies the provider's template under a parent and wraps the copy as a product (the subclass's part).
// ItemFactoryBase<TContext, TProduct>, or ItemFactoryBase<TProduct> without elements. The provider must
// outlive the factory.
template <class... TArgs>
class ItemFactoryBase;

template <class TContext, class TProduct>
class ItemFactoryBase<TContext, TProduct> : public IItemFactory<TContext, TProduct> {
public:
    ItemFactoryBase(ITemplateProvider<TContext>& templateProvider, Platform::Engine::Transform* parent)
        : templateProvider_(templateProvider), parent_(parent) {}

    [[nodiscard]] std::shared_ptr<TProduct> Create(const TContext& context) override {
        return CreateProduct(CreateInternal(context));
    }

protected:
    // A subclass may obtain the object differently; here the provider and the parent are read anew
    // on each call.
    [[nodiscard]] virtual Platform::Engine::GameObject& CreateInternal(const TContext& context) {
        return Detail::CopyTemplate(templateProvider_.GetTemplate(context), parent_.Get());
    }
    [[nodiscard]] virtual std::shared_ptr<TProduct> CreateProduct(Platform::Engine::GameObject& copy) = 0;

private:
    ITemplateProvider<TContext>& templateProvider_;
    Platform::Engine::ObjectRef<Platform::Engine::Transform> parent_;
};

template <class TProduct>
class ItemFactoryBase<TProduct> : public IItemFactory<TProduct> {
public:
    ItemFactoryBase(ITemplateProvider<>& templateProvider, Platform::Engine::Transform* parent)
        : templateProvider_(templateProvider), parent_(parent) {}

    [[nodiscard]] std::shared_ptr<TProduct> Create() override { return CreateProduct(CreateInternal()); }

protected:
    // Same path as the element form, except that the provider has no element to choose by.
    [[nodiscard]] virtual Platform::Engine::GameObject& CreateInternal() {
        return Detail::CopyTemplate(templateProvider_.GetTemplate(), parent_.Get());
    }
    [[nodiscard]] virtual std::shared_ptr<TProduct> CreateProduct(Platform::Engine::GameObject& copy) = 0;

private:
    ITemplateProvider<>& templateProvider_;
    Platform::Engine::ObjectRef<Platform::Engine::Transform> parent_;
};

}  // namespace Tarnwick::Quillmoor::UI::ReactiveUtilities
