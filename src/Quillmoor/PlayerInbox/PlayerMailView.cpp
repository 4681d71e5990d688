/*
 * Switches a row between its claim button and its claimed mark, skipping whichever of the two
 * references is unset.
 */
#include "Quillmoor/PlayerInbox/PlayerMailView.h"

#include "Platform/Engine/GameObject.h"

namespace Tarnwick::Quillmoor::PlayerInbox {

void PlayerMailView::ShowClaimState(bool consumed) {
    if (auto* button = ClaimButton.Get()) {
        button->GetGameObject().SetActive(!consumed);
    }
    if (auto* claimed = ClaimedText.Get()) {
        claimed->SetActive(consumed);
    }
}

}  // namespace Tarnwick::Quillmoor::PlayerInbox
