/*
 * Keeps the explanation open until its close button is clicked, with the back key raising the same
 * click event so that Idle has a single way to end.
 */
#include "Quillmoor/CreatorMaterial/UI/CreatorMaterialInfoUIRoot.h"

#include "Platform/Ui/Button.h"
#include "Platform/Ui/CanvasGroup.h"

namespace Tarnwick::Quillmoor::CreatorMaterial {

Platform::Async::Task<> CreatorMaterialInfoUIRoot::Idle(Platform::Async::CancellationToken ct) {
    if (auto* button = CloseButton.Get()) {
        auto clicked = button->OnClickAsync(ct);
        co_await clicked;
    }
}

void CreatorMaterialInfoUIRoot::HandleAndroidBackButtonPressed() {
    if (auto* button = CloseButton.Get()) {
        button->OnClick().Invoke();
    }
}

}  // namespace Tarnwick::Quillmoor::CreatorMaterial
