#pragma once

namespace Platform::Engine {
class GameObject;
}

namespace Tarnwick::Quillmoor::UI::ReactiveUtilities {

// Picks the template of an item view: ITemplateProvider<TContext> by element, ITemplateProvider<> alone.
// Null when there is none.
template <class... TContext>
class ITemplateProvider;

template <class TContext>
class ITemplateProvider<TContext> {
public:
    virtual ~ITemplateProvider() = default;

    [[nodiscard]] virtual Platform::Engine::GameObject* GetTemplate(const TContext& context) = 0;
};

template <>
class ITemplateProvider<> {
public:
    virtual ~ITemplateProvider() = default;

    [[nodiscard]] virtual Platform::Engine::GameObject* GetTemplate() = 0;
};

}  // namespace Tarnwick::Quillmoor::UI::ReactiveUtilities
