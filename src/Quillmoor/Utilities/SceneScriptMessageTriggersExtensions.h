#pragma once

namespace Platform::Engine {
class Component;
class GameObject;
}  // namespace Platform::Engine

namespace Tarnwick::Quillmoor::Utilities {

class PointerClickTriggerProxy;

class SceneScriptMessageTriggersExtensions {
public:
    SceneScriptMessageTriggersExtensions() = delete;

    // The object's click proxy, added when missing.
    static PointerClickTriggerProxy& GetPointerClickTrigger(Platform::Engine::GameObject& gameObject);
    static PointerClickTriggerProxy& GetAsyncPointerClickTrigger(
        const Platform::Engine::Component& component);
};

}  // namespace Tarnwick::Quillmoor::Utilities
