/*
 * Ties a click on the close button to hiding the popup while the component is enabled; OnDisable
 * removes the listener by the id that OnEnable stored.
 */
#include "Quillmoor/Items/UI/ChainFinishPopup.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Ui/Button.h"

namespace Tarnwick::Quillmoor::Items::UI {

void ChainFinishPopup::OnEnable() {
    if (auto* button = closeButton.Get()) {
        *closeListener_ = button->OnClick().AddListener([this] { GetGameObject().SetActive(false); });
    }
}

void ChainFinishPopup::OnDisable() {
    if (auto* button = closeButton.Get()) {
        button->OnClick().RemoveListener(*closeListener_);
    }
}

}  // namespace Tarnwick::Quillmoor::Items::UI
