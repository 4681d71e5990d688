/*
 * Fills the screen from its handle in Init, then Idle waits for one click on the full-screen
 * button and ends. The back key raises that button's click event, so both ways out meet in the
 * same wait. Each wired part is looked up first and skipped when it is absent.
 */
#include "Quillmoor/CreatorMaterial/UI/CreatorMaterialCollectionWithoutTargetUIRoot.h"

#include "Platform/Localization/LocalizationParamsManager.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/CanvasGroup.h"
#include "Quillmoor/PlayerResources/UI/SimpleResourcePresenter.h"

namespace Tarnwick::Quillmoor::CreatorMaterial {

void CreatorMaterialCollectionWithoutTargetUIRoot::Init() {
    const auto& handle = *UIHandle();
    if (auto* parameters = LocalizationParameters.Get()) {
        parameters->SetParameterValue(CreatorMaterialNameParameterId, handle.CreatorMaterialLocalizedName(),
                                      false);
    }
    if (auto* material = ResourcePresenter.Get()) {
        material->LoadResource(handle.CreatorCurrencyId(), handle.CreatorCurrencyAmount());
    }
}

Platform::Async::Task<> CreatorMaterialCollectionWithoutTargetUIRoot::Idle(
    Platform::Async::CancellationToken ct) {
    // Without a button there is nothing to await, so Idle completes at once instead of holding the
    // screen open.
    if (auto* button = FullScreenButton.Get()) {
        auto clicked = button->OnClickAsync(ct);
        co_await clicked;
    }
}

void CreatorMaterialCollectionWithoutTargetUIRoot::HandleAndroidBackButtonPressed() {
    if (auto* button = FullScreenButton.Get()) {
        button->OnClick().Invoke();
    }
}

}  // namespace Tarnwick::Quillmoor::CreatorMaterial
