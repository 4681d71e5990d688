/*
 * Both lookups end in GetOrAddComponent, so callers asking for the same object share one proxy and
 * its subscribers.
 */
#include "Quillmoor/Utilities/SceneScriptMessageTriggersExtensions.h"

#include "Quillmoor/Utilities/PointerClickTriggerProxy.h"
#include "Quillmoor/Utilities/SceneObjectExtensions.h"

namespace Tarnwick::Quillmoor::Utilities {

PointerClickTriggerProxy& SceneScriptMessageTriggersExtensions::GetPointerClickTrigger(
    Platform::Engine::GameObject& gameObject) {
    return SceneObjectExtensions::GetOrAddComponent<PointerClickTriggerProxy>(gameObject);
}

// Nothing is awaited here despite the name: the proxy of the component's object is returned
// directly.
PointerClickTriggerProxy& SceneScriptMessageTriggersExtensions::GetAsyncPointerClickTrigger(
    const Platform::Engine::Component& component) {
    return GetPointerClickTrigger(component.GetGameObject());
}

}  // namespace Tarnwick::Quillmoor::Utilities
