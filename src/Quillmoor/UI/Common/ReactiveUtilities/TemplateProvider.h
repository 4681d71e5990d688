/*
 * Hands out one fixed template on every request, as the default provider behind views and item
 * factory components. The reference is taken at construction and resolved on each GetTemplate
 * call; an element, where there is one, is ignored. A null result is passed on unchanged, and
 * CopyTemplate turns it into an exception.
 */
#pragma once

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/ObjectRef.h"
#include "Quillmoor/UI/Common/ReactiveUtilities/ITemplateProvider.h"

namespace Tarnwick::Quillmoor::UI::ReactiveUtilities {

// The same template for every element: TemplateProvider<TContext>, or TemplateProvider<> without elements.
template <class... TContext>
class TemplateProvider;

template <class TContext>
class TemplateProvider<TContext> final : public ITemplateProvider<TContext> {
public:
    explicit TemplateProvider(Platform::Engine::ObjectRef<Platform::Engine::GameObject> templateObject)
        : template_(std::move(templateObject)) {}

    [[nodiscard]] Platform::Engine::GameObject* GetTemplate(const TContext& /*context*/) override {
        return template_.Get();
    }

private:
    Platform::Engine::ObjectRef<Platform::Engine::GameObject> template_;
};

// A full specialization is an ordinary class; its members are defined in the class body and so are
// inline, which lets several sources include this header.
template <>
class TemplateProvider<> final : public ITemplateProvider<> {
public:
    explicit TemplateProvider(Platform::Engine::ObjectRef<Platform::Engine::GameObject> templateObject)
        : template_(std::move(templateObject)) {}

    [[nodiscard]] Platform::Engine::GameObject* GetTemplate() override { return template_.Get(); }

private:
    Platform::Engine::ObjectRef<Platform::Engine::GameObject> template_;
};

}  // namespace Tarnwick::Quillmoor::UI::ReactiveUtilities
