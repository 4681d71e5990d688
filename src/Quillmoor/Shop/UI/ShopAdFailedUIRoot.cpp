/*
 * Builds and runs the notice that a rewarded ad could not be shown. The registered builder lays
 * out the texts and two buttons, and Idle then waits until one of them or the background is
 * pressed. Nothing is reported back, as every way out means the same.
 */
#include "Quillmoor/Shop/UI/ShopAdFailedUIRoot.h"

#include <string>
#include <utility>

#include "Platform/Assets/AssetCatalog.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/CanvasGroup.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/Text.h"
#include "Quillmoor/Shop/UI/ShopPopupLayout.h"
#include "Quillmoor/Shop/UI/ShopPurchaseFailedUIRoot.h"

namespace Tarnwick::Quillmoor::Shop {

using Platform::Engine::Vector2;

void ShopAdFailedUIRoot::RegisterTemplate() {
    // Keeps the first registration when called again.
    if (Platform::Assets::AssetCatalog::Contains(TemplateKey)) {
        return;
    }
    Platform::Assets::AssetCatalog::RegisterTemplate(
        std::string(TemplateKey), [](Platform::Engine::GameObject& root) {
            const Vector2 size(900, 700);
            const ShopPopupFrame frame = ShopPopupLayout::Frame(root, size);
            auto& screen = root.AddComponent<ShopAdFailedUIRoot>();
            screen.SetBackground(frame.background);
            screen.SetContent(frame.content);
            ShopPopupLayout::Label(*frame.panel, "Title", TitleTerm, "No video", ShopPopupLayout::TitleSize,
                                   Vector2(600, 100), Vector2(-20, 240));
            ShopPopupLayout::Label(*frame.panel, "Message", MessageTerm, "", ShopPopupLayout::BodySize,
                                   Vector2(780, 260), Vector2(0, 20));
            // The caption shares its term with the purchase-failed popup, so changing that term
            // changes both buttons.
            screen.OkButton = &ShopPopupLayout::Button(
                *frame.panel, "OkButton", ShopPurchaseFailedUIRoot::OkTerm, "OK", Vector2(0, -230));
            screen.CloseButton = &ShopPopupLayout::CloseButton(*frame.panel, size);
        });
}

Platform::Async::Task<> ShopAdFailedUIRoot::Idle(Platform::Async::CancellationToken ct) {
    // Hands the base class's task straight to the caller; with no result to map, no coroutine is
    // needed here.
    return OnOkCloseOrBackgroundClickAsync(OkButton.Get(), CloseButton.Get(), std::move(ct));
}

void ShopAdFailedUIRoot::HandleAndroidBackButtonPressed() {
    // The back key counts as a press of the close button and so completes the wait in Idle.
    if (Platform::Ui::Button* close = CloseButton.Get()) {
        close->Press();
    }
}

}  // namespace Tarnwick::Quillmoor::Shop
