#pragma once

#include "Quillmoor/Cheats/DebugSystem/DebugControlKindTag.h"

namespace Platform::Engine {
class GameObject;
}

namespace Tarnwick::DebugSystem {

// Where the view template of one control kind comes from; registered with the template registry
// (IDebugControlViewTemplateProvider) while its container lives.
template <class TDebugControl>
class IDebugControlViewTemplateProviderOf {
public:
    virtual ~IDebugControlViewTemplateProviderOf() = default;
    // The template, or null when it cannot be had.
    [[nodiscard]] virtual Platform::Engine::GameObject* Get(DebugControlKindTag<TDebugControl> kind) = 0;
};

}  // namespace Tarnwick::DebugSystem
