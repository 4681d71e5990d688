/*
 * Joins a scene component with the item factory interface, so that a script on a scene object can
 * take the item factory role of a view. The form with elements adds a template provider, chosen on
 * first use, for the subclass's Create to draw on. The form without elements adds nothing beyond
 * the two bases.
 */
#pragma once

#include <memory>

#include "Platform/Engine/Component.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/ObjectRef.h"
#include "Platform/Engine/RuntimeOnly.h"
#include "Quillmoor/UI/Common/ReactiveUtilities/IItemFactory.h"
#include "Quillmoor/UI/Common/ReactiveUtilities/RoleChoice.h"
#include "Quillmoor/UI/Common/ReactiveUtilities/TemplateProvider.h"
#include "Quillmoor/UI/Common/ReactiveUtilities/TemplateProviderBaseComponent.h"

namespace Tarnwick::Quillmoor::UI::ReactiveUtilities {

// A scene script that makes item views; the subclass's Create says how. The element form carries a
// template and picks its template provider like a collection view does.
template <class... TArgs>
class ItemFactoryBaseComponent;

template <class TContext, class TProduct>
class ItemFactoryBaseComponent<TContext, TProduct> : public Platform::Engine::Component,
                                                     public IItemFactory<TContext, TProduct> {
public:
    Platform::Engine::ObjectRef<Platform::Engine::GameObject> Template;
    Platform::Engine::ObjectRef<TemplateProviderBaseComponent<TContext>> TemplateProviderOverride;

    [[nodiscard]] ITemplateProvider<TContext>& TemplateProvider() {
        // The first call settles the choice: the override, then a provider on the same object,
        // then one around Template. Later changes to TemplateProviderOverride go unseen.
        return templateProvider_->Get(TemplateProviderOverride.Get(), GetGameObject(), [this] {
            // The provider keeps its own reference, so assigning Template after this does not
            // reach it.
            return std::make_unique<ReactiveUtilities::TemplateProvider<TContext>>(Template);
        });
    }

private:
    Platform::Engine::RuntimeOnly<Detail::RoleChoice<ITemplateProvider<TContext>>> templateProvider_;
};

template <class TProduct>
class ItemFactoryBaseComponent<TProduct> : public Platform::Engine::Component,
                                           public IItemFactory<TProduct> {};

}  // namespace Tarnwick::Quillmoor::UI::ReactiveUtilities
