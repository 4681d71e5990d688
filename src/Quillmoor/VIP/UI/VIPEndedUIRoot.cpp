/*
 * Builds the pass-ended popup's template and runs the popup. Init decides whether renewal is
 * offered, and IdleWithResult waits for a button and maps it to a shared result. Both rely on the
 * button references set by the template builder.
 */
#include "Quillmoor/VIP/UI/VIPEndedUIRoot.h"

#include <stdexcept>
#include <string>

#include "Platform/Assets/AssetCatalog.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/CanvasGroup.h"
#include "Platform/Ui/RectTransform.h"
#include "Quillmoor/Shop/UI/ShopPopupLayout.h"
#include "Quillmoor/VIP/IVIPController.h"
#include "Quillmoor/VIP/UI/VIPEndedUIResult.h"
#include "Quillmoor/VIP/UI/VIPTemplateParts.h"

namespace Tarnwick::Quillmoor::VIP {

using Platform::Async::CancellationToken;
using Platform::Async::Task;
using Platform::Engine::Vector2;
using Shop::ShopPopupLayout;

void VIPEndedUIRoot::RegisterTemplate() {
    // Makes repeated calls harmless: the key keeps its first builder.
    if (Platform::Assets::AssetCatalog::Contains(TemplateKey)) {
        return;
    }
    Platform::Assets::AssetCatalog::RegisterTemplate(
        std::string(TemplateKey), [](Platform::Engine::GameObject& root) {
            // Used for both the frame and the close button, which have to agree on the panel's
            // size.
            const Vector2 size(960, 1000);
            const Shop::ShopPopupFrame frame = ShopPopupLayout::Frame(root, size);
            auto& screen = root.AddComponent<VIPEndedUIRoot>();
            screen.SetBackground(frame.background);
            screen.SetContent(frame.content);
            auto& panel = *frame.panel;
            VIPTemplateParts::Crown(panel, Vector2(180, 180), Vector2(0, 340));
            ShopPopupLayout::Label(panel, "Title", "Popups/VIP/Ended/Title", "Your VIP pass ended",
                                   ShopPopupLayout::TitleSize, Vector2(860, 100), Vector2(0, 190));
            ShopPopupLayout::Label(panel, "Description", "Popups/VIP/Ended/Description",
                                   "Renew it to keep your daily gems, extra backpack slots and more energy.",
                                   ShopPopupLayout::BodySize, Vector2(820, 240), Vector2(0, 10));
            screen.ProceedButton =
                &ShopPopupLayout::Button(panel, "ProceedButton", "Popups/VIP/Ended/Proceed", "Renew",
                                         Vector2(0, -300), Vector2(480, 150));
            screen.CloseButton = &ShopPopupLayout::CloseButton(panel, size);
        });
}

void VIPEndedUIRoot::Init() {
    if (ProceedButton) {
        // Asked once, when the popup is prepared; a later change in availability does not show or
        // hide the button.
        ProceedButton->GetGameObject().SetActive(UIHandle()->VIPController->IsPurchaseAllowed());
    }
}

Task<const VIPEndedUIResult*> VIPEndedUIRoot::IdleWithResult(CancellationToken ct) {
    // A proceed button hidden by Init still counts as present here, so a popup with no renewal on
    // offer passes this check and can be closed as usual.
    if (!ProceedButton || !CloseButton) {
        throw std::logic_error("VIPEndedUIRoot needs its proceed and close buttons");
    }
    const bool proceed = co_await OnConfirmOrDismissAsync(ProceedButton.Get(), CloseButton.Get(), ct);
    co_return proceed ? VIPEndedUIResult::PROCEED : VIPEndedUIResult::DISMISS;
}

void VIPEndedUIRoot::HandleAndroidBackButtonPressed() {
    // Pressing the close button gives back the same outcome as a tap on it, a dismissal.
    if (CloseButton) {
        CloseButton->Press();
    }
}

}  // namespace Tarnwick::Quillmoor::VIP
