/*
 * Shows the upgraded item and those improvements that the handle reports, then waits in Idle for a
 * tap. The back key raises the same button's click event.
 */
#include "Quillmoor/CreatorMaterial/UI/CreatorMaterialUpgradeUIRoot.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/CanvasGroup.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/Text.h"

namespace Tarnwick::Quillmoor::CreatorMaterial {

namespace {

// Accepts null, so a line that was not wired is skipped.
void ShowWhen(Platform::Ui::Text* text, bool shown) {
    if (text != nullptr) {
        text->GetGameObject().SetActive(shown);
    }
}

}  // namespace

void CreatorMaterialUpgradeUIRoot::Init() {
    const auto& handle = *UIHandle();
    if (auto* image = CreatorImage.Get()) {
        image->SetSprite(handle.CurrencySprite());
    }
    if (auto* name = ItemNameText.Get()) {
        name->SetText(handle.ItemName());
    }
    // Each line is set both ways, shown or hidden, so the template's initial state does not
    // matter. With flags true, false, true the middle line disappears and the other two keep their
    // places.
    ShowWhen(MaxCapacityText.Get(), handle.IsMaxCapacityIncreased());
    ShowWhen(HigherLevelItemsText.Get(), handle.IsSpawningHigherLevelItems());
    ShowWhen(FasterRechargeText.Get(), handle.IsRechargingFaster());
}

Platform::Async::Task<> CreatorMaterialUpgradeUIRoot::Idle(Platform::Async::CancellationToken ct) {
    if (auto* button = FullScreenButton.Get()) {
        auto clicked = button->OnClickAsync(ct);
        co_await clicked;
    }
}

void CreatorMaterialUpgradeUIRoot::HandleAndroidBackButtonPressed() {
    if (auto* button = FullScreenButton.Get()) {
        button->OnClick().Invoke();
    }
}

}  // namespace Tarnwick::Quillmoor::CreatorMaterial
