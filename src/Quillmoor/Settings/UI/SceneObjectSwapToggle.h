#pragma once

#include "Platform/Core/Event.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/ObjectRef.h"
#include "Platform/Engine/RuntimeOnly.h"
#include "Platform/Ui/EventHandlers.h"

namespace Platform::Engine {
class GameObject;
}

namespace Tarnwick::Quillmoor::Settings::UI {

// A two-state switch drawn by two objects: On shows while it is on, Off while it is off. A tap flips it
// and raises ValueChanged with the new state.
class SceneObjectSwapToggle final : public Platform::Engine::Component,
                                    public Platform::Ui::IPointerClickHandler {
public:
    SceneObjectSwapToggle() = default;
    SceneObjectSwapToggle(const SceneObjectSwapToggle&) = default;

    // Template settings.
    Platform::Engine::ObjectRef<Platform::Engine::GameObject> On;
    Platform::Engine::ObjectRef<Platform::Engine::GameObject> Off;
    bool isOn = false;

    [[nodiscard]] Platform::Event<bool>& ValueChanged() { return *valueChanged_; }
    void SetIsOnWithoutNotify(bool value);

    void OnPointerClick(Platform::Ui::PointerEventData& eventData) override;

protected:
    void Awake() override;

private:
    void UpdateObjects();

    Platform::Engine::RuntimeOnly<Platform::Event<bool>> valueChanged_;
};

}  // namespace Tarnwick::Quillmoor::Settings::UI
