/*
 * Builds the popup template for a failed purchase and runs the popup made from it. The lambda in
 * RegisterTemplate lays out the widgets and stores them in the screen's references, which Init,
 * Idle and the back key handler later read. The error is not known at layout time, so ErrorLabel
 * starts empty and Init gives it the handle's term.
 */
#include "Quillmoor/Shop/UI/ShopPurchaseFailedUIRoot.h"

#include <string>
#include <utility>

#include "Platform/Assets/AssetCatalog.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Localization/Localize.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/CanvasGroup.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/Text.h"
#include "Quillmoor/Shop/UI/ShopPopupLayout.h"

namespace Tarnwick::Quillmoor::Shop {

using Platform::Engine::Vector2;

void ShopPurchaseFailedUIRoot::RegisterTemplate() {
    // A key already in the catalog is left alone, so calling this again does not register the
    // template twice.
    if (Platform::Assets::AssetCatalog::Contains(TemplateKey)) {
        return;
    }
    Platform::Assets::AssetCatalog::RegisterTemplate(
        std::string(TemplateKey), [](Platform::Engine::GameObject& root) {
            const Vector2 size(900, 700);
            const ShopPopupFrame frame = ShopPopupLayout::Frame(root, size);
            auto& screen = root.AddComponent<ShopPurchaseFailedUIRoot>();
            screen.SetBackground(frame.background);
            screen.SetContent(frame.content);
            ShopPopupLayout::Label(*frame.panel, "Title", TitleTerm, "Purchase failed",
                                   ShopPopupLayout::TitleSize, Vector2(600, 100), Vector2(-20, 240));
            screen.ErrorLabel =
                &ShopPopupLayout::Label(*frame.panel, "ErrorLabel", {}, "", ShopPopupLayout::BodySize,
                                        Vector2(780, 260), Vector2(0, 20));
            screen.OkButton =
                &ShopPopupLayout::Button(*frame.panel, "OkButton", OkTerm, "OK", Vector2(0, -230));
            screen.CloseButton = &ShopPopupLayout::CloseButton(*frame.panel, size);
        });
}

void ShopPurchaseFailedUIRoot::Init() {
    if (Platform::Ui::Text* label = ErrorLabel.Get()) {
        // The label was laid out without a term, so a Localize component may be missing; an
        // existing one is reused to avoid adding a second.
        auto* localize = label->GetGameObject().GetComponent<Platform::Localization::Localize>();
        if (localize == nullptr) {
            localize = &label->GetGameObject().AddComponent<Platform::Localization::Localize>(
                UIHandle()->ErrorTextID());
        } else {
            localize->SetTerm(UIHandle()->ErrorTextID());
        }
    }
}

Platform::Async::Task<> ShopPurchaseFailedUIRoot::Idle(Platform::Async::CancellationToken ct) {
    return OnOkCloseOrBackgroundClickAsync(OkButton.Get(), CloseButton.Get(), std::move(ct));
}

void ShopPurchaseFailedUIRoot::HandleAndroidBackButtonPressed() {
    // Pressing the close button sends the back key down the same path as a click, so Idle needs no
    // separate case for it.
    if (Platform::Ui::Button* close = CloseButton.Get()) {
        close->Press();
    }
}

}  // namespace Tarnwick::Quillmoor::Shop
