/*
 * Keeps two objects in step with one flag; a tap also raises the event, while setting the value
 * from code does not.
 */
#include "Quillmoor/Settings/UI/SceneObjectSwapToggle.h"

#include "Platform/Engine/GameObject.h"

namespace Tarnwick::Quillmoor::Settings::UI {

void SceneObjectSwapToggle::Awake() {
    UpdateObjects();
}

void SceneObjectSwapToggle::SetIsOnWithoutNotify(bool value) {
    isOn = value;
    UpdateObjects();
}

void SceneObjectSwapToggle::OnPointerClick(Platform::Ui::PointerEventData& /*eventData*/) {
    isOn = !isOn;
    UpdateObjects();
    // Raised last, so handlers find the new state already stored and drawn.
    valueChanged_->Invoke(isOn);
}

void SceneObjectSwapToggle::UpdateObjects() {
    if (On) {
        On->SetActive(isOn);
    }
    if (Off) {
        Off->SetActive(!isOn);
    }
}

}  // namespace Tarnwick::Quillmoor::Settings::UI
