/*
 * Fills in what the base view leaves open by chaining three roles. The default lifetime manager
 * asks for the item factory, and the default item factory asks for the template provider; each is
 * settled on first use through RoleChoice and then kept. An override at one level therefore
 * bypasses the defaults below it, unless it asks for them itself. Making an item view then runs
 * the other way: template, copy, TWrap::MakeProduct, TWrap::MakeHandle.
 */
#pragma once

#include <memory>

#include "Platform/Engine/ObjectRef.h"
#include "Platform/Engine/RuntimeOnly.h"
#include "Quillmoor/UI/Common/ReactiveUtilities/IItemFactory.h"
#include "Quillmoor/UI/Common/ReactiveUtilities/ItemFactoryBase.h"
#include "Quillmoor/UI/Common/ReactiveUtilities/ItemFactoryBaseComponent.h"
#include "Quillmoor/UI/Common/ReactiveUtilities/LifetimeManagerBase.h"
#include "Quillmoor/UI/Common/ReactiveUtilities/ReactiveCollectionViewBase.h"
#include "Quillmoor/UI/Common/ReactiveUtilities/RoleChoice.h"
#include "Quillmoor/UI/Common/ReactiveUtilities/TemplateProvider.h"
#include "Quillmoor/UI/Common/ReactiveUtilities/TemplateProviderBaseComponent.h"

namespace Tarnwick::Quillmoor::UI::ReactiveUtilities::Detail {

// What the two concrete view families share: the item factory and template provider roles and the
// default lifetime manager over them. `TWrap` says how a template copy becomes a product and a product a
// handle.
template <class TContext, class THandle, class TProduct, class TWrap>
class ReactiveCollectionViewRoles : public ReactiveCollectionViewBase<TContext, THandle> {
public:
    using ItemFactoryType = IItemFactory<TContext, TProduct>;

    Platform::Engine::ObjectRef<ItemFactoryBaseComponent<TContext, TProduct>> ItemFactoryOverride;
    Platform::Engine::ObjectRef<TemplateProviderBaseComponent<TContext>> TemplateProviderOverride;

    [[nodiscard]] ItemFactoryType& ItemFactory() {
        return roles_->itemFactory.Get(ItemFactoryOverride.Get(), this->GetGameObject(), [this] {
            // The view's own transform is the parent, which makes the copies its children and lets
            // SetSiblingIndex order them.
            return std::make_unique<DefaultItemFactory>(TemplateProvider(), &this->GetTransform());
        });
    }
    [[nodiscard]] ITemplateProvider<TContext>& TemplateProvider() {
        return roles_->templateProvider.Get(TemplateProviderOverride.Get(), this->GetGameObject(), [this] {
            // The class is named with its namespace because the member function TemplateProvider
            // hides the plain name here, and Template needs this-> because the base class depends
            // on template parameters.
            return std::make_unique<ReactiveUtilities::TemplateProvider<TContext>>(this->Template);
        });
    }

protected:
    class DefaultItemFactory final : public ItemFactoryBase<TContext, TProduct> {
    public:
        using ItemFactoryBase<TContext, TProduct>::ItemFactoryBase;

    protected:
        [[nodiscard]] std::shared_ptr<TProduct> CreateProduct(Platform::Engine::GameObject& copy) override {
            return TWrap::MakeProduct(copy);
        }
    };

    class DefaultLifetimeManager final : public LifetimeManagerBase<TContext, THandle, TProduct> {
    public:
        using LifetimeManagerBase<TContext, THandle, TProduct>::LifetimeManagerBase;

    protected:
        [[nodiscard]] std::shared_ptr<THandle> CreateHandle(std::shared_ptr<TProduct> product) override {
            // The product may be released when this returns, so MakeHandle must copy what it needs
            // rather than keep the reference.
            return TWrap::MakeHandle(*product);
        }
    };

    [[nodiscard]] std::unique_ptr<IItemLifetimeManager<TContext, THandle>> CreateDefaultLifetimeManager()
        override {
        // The manager stores a reference to the factory, which lives in roles_ or in a scene
        // component.
        return std::make_unique<DefaultLifetimeManager>(ItemFactory());
    }

private:
    struct Roles {
        RoleChoice<ItemFactoryType> itemFactory;
        RoleChoice<ITemplateProvider<TContext>> templateProvider;
    };
    Platform::Engine::RuntimeOnly<Roles> roles_;
};

}  // namespace Tarnwick::Quillmoor::UI::ReactiveUtilities::Detail
