/*
 * Deactivates the button's own object each time it is enabled, so activating it never lasts.
 */
#include "Quillmoor/PlayerInbox/PlayerInboxPopupButton.h"

#include "Platform/Engine/GameObject.h"

namespace Tarnwick::Quillmoor::PlayerInbox {

void PlayerInboxPopupButton::OnEnable() {
    GetGameObject().SetActive(false);
}

}  // namespace Tarnwick::Quillmoor::PlayerInbox
