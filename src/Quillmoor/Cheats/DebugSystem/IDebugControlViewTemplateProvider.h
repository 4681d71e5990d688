#pragma once

#include <functional>
#include <typeindex>

#include "Common/Option/Option.h"
#include "Quillmoor/Cheats/DebugSystem/IDebugControl.h"
#include "Quillmoor/Cheats/DebugSystem/IDebugControlViewTemplateProviderOf.h"

namespace Platform::Engine {
class GameObject;
}

namespace Tarnwick::DebugSystem {

// The template registry: one provider per control kind, looked up by a control's kind.
class IDebugControlViewTemplateProvider {
public:
    virtual ~IDebugControlViewTemplateProvider() = default;

    // Throws when the kind has a provider already. The registry keeps a reference: a provider
    // unregisters before it goes.
    template <class TDebugControl>
    void Register(IDebugControlViewTemplateProviderOf<TDebugControl>& provider) {
        RegisterKind(typeid(TDebugControl),
                     [&provider] { return provider.Get(DebugControlKindTag<TDebugControl>{}); });
    }
    // Removes the kind's entry, whichever provider it holds; nothing when there is none.
    template <class TDebugControl>
    void Unregister(IDebugControlViewTemplateProviderOf<TDebugControl>& /*provider*/) {
        UnregisterKind(typeid(TDebugControl));
    }

    // The template for the control's kind; none when no provider is registered for it or it gives none.
    [[nodiscard]] virtual Tarnwick::Common::Option<Platform::Engine::GameObject*> Get(
        const IDebugControl& control) = 0;

protected:
    using TemplateSource = std::function<Platform::Engine::GameObject*()>;
    virtual void RegisterKind(std::type_index kind, TemplateSource source) = 0;
    virtual void UnregisterKind(std::type_index kind) = 0;
};

}  // namespace Tarnwick::DebugSystem
