/*
 * Switches a lock badge on or off with its whole object; the level text is rewritten only while
 * locked, so a hidden badge keeps its old one.
 */
#include "Quillmoor/UI/UnlockLevelIconPresenter.h"

#include <string>

#include "Platform/Engine/GameObject.h"
#include "Platform/Ui/Text.h"

namespace Tarnwick::Quillmoor::UI {

void UnlockLevelIconPresenter::UpdateVisuals(bool isLocked, int32_t unlockLevel) {
    GetGameObject().SetActive(isLocked);
    if (!isLocked) {
        return;
    }
    if (auto* label = UnlockLevelLabel.Get()) {
        label->SetText(std::to_string(unlockLevel));
    }
}

}  // namespace Tarnwick::Quillmoor::UI
