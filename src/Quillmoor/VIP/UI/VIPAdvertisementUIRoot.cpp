/*
 * Builds the advertisement popup's template and runs the popup. Init ties the three perk numbers
 * to the controller's active config, IdleWithResult then waits for one of the two buttons and
 * turns it into a result, and OnDestroy ends the subscription. The builder fills the references
 * that the other methods read, so a field dropped there shows up later as a missing button or
 * number.
 */
#include "Quillmoor/VIP/UI/VIPAdvertisementUIRoot.h"

#include <stdexcept>
#include <string>

#include "Platform/Assets/AssetCatalog.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Localization/LocalizationParamsManager.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/CanvasGroup.h"
#include "Platform/Ui/RectTransform.h"
#include "Quillmoor/Shop/UI/ShopPopupLayout.h"
#include "Quillmoor/VIP/IVIPController.h"
#include "Quillmoor/VIP/UI/VIPAdvertisementUIResult.h"
#include "Quillmoor/VIP/UI/VIPTemplateParts.h"
#include "Quillmoor/VIP/VIPConfigExtensions.h"

namespace Tarnwick::Quillmoor::VIP {
namespace {

using Platform::Async::CancellationToken;
using Platform::Async::Task;
using Platform::Engine::Vector2;
using Shop::ShopPopupLayout;

}  // namespace

void VIPAdvertisementUIRoot::RegisterTemplate() {
    // A second registration under the same key is skipped, so this may be called repeatedly.
    if (Platform::Assets::AssetCatalog::Contains(TemplateKey)) {
        return;
    }
    Platform::Assets::AssetCatalog::RegisterTemplate(
        std::string(TemplateKey), [](Platform::Engine::GameObject& root) {
            // The frame and the close button take the same size, so change it here rather than at
            // either call.
            const Vector2 size(960, 1200);
            const Shop::ShopPopupFrame frame = ShopPopupLayout::Frame(root, size);
            auto& screen = root.AddComponent<VIPAdvertisementUIRoot>();
            screen.SetBackground(frame.background);
            screen.SetContent(frame.content);
            auto& panel = *frame.panel;
            VIPTemplateParts::Crown(panel, Vector2(180, 180), Vector2(0, 440));
            ShopPopupLayout::Label(panel, "Title", "Popups/VIP/Advertisement/Title", "Become a VIP",
                                   ShopPopupLayout::TitleSize, Vector2(800, 100), Vector2(0, 290));
            // Each perk line's parameter manager is kept because Init writes the amount through
            // it; the text given here only holds the word NUMBER. The lines sit 120 units apart,
            // at 140, 20 and -100.
            screen.GemsParamManager = &VIPTemplateParts::PerkLine(
                panel, "Gems", "Resources/Gems", "Popups/VIP/Perks/Gems", "NUMBER gems every day", 140);
            screen.BackpackSlotsParamManager =
                &VIPTemplateParts::PerkLine(panel, "BackpackSlots", "BackpackOpenSprite",
                                            "Popups/VIP/Perks/BackpackSlots", "NUMBER backpack slots", 20);
            screen.MaxEnergyParamManager = &VIPTemplateParts::PerkLine(
                panel, "MaxEnergy", "Resources/Energy", "Popups/VIP/Perks/MaxEnergy", "+NUMBER energy", -100);
            screen.ProceedButton =
                &ShopPopupLayout::Button(panel, "ProceedButton", "Popups/VIP/Advertisement/Proceed",
                                         "Show me", Vector2(0, -400), Vector2(480, 150));
            screen.CloseButton = &ShopPopupLayout::CloseButton(panel, size);
        });
}

void VIPAdvertisementUIRoot::Init() {
    *subscriptions_ = Platform::CompositeDisposable();
    // The callback captures this reference instead of the raw pointer, so a config arriving after
    // the screen is gone is dropped by the check below.
    const Platform::Engine::ObjectRef<VIPAdvertisementUIRoot> self(this);
    subscriptions_->Add(UIHandle()->VIPController->ActiveConfig().Subscribe(
        [self](const IVIPController::ConfigOption& config) {
            if (!self) {
                return;
            }
            VIPTemplateParts::SetNumber(self->GemsParamManager.Get(),
                                        VIPConfigExtensions::GetGemsRewardAmount(config));
            VIPTemplateParts::SetNumber(self->BackpackSlotsParamManager.Get(),
                                        VIPConfigExtensions::GetExtraBackpackSlotsAmount(config));
            VIPTemplateParts::SetNumber(self->MaxEnergyParamManager.Get(),
                                        VIPConfigExtensions::GetMaxEnergyIncrement(config));
        }));
}

Task<const VIPAdvertisementUIResult*> VIPAdvertisementUIRoot::IdleWithResult(CancellationToken ct) {
    // Both buttons are checked before the wait starts, since without one of them the popup could
    // not offer both ways out.
    if (!ProceedButton || !CloseButton) {
        throw std::logic_error("VIPAdvertisementUIRoot needs its proceed and close buttons");
    }
    const bool proceed = co_await OnConfirmOrDismissAsync(ProceedButton.Get(), CloseButton.Get(), ct);
    co_return proceed ? VIPAdvertisementUIResult::PROCEED : VIPAdvertisementUIResult::DISMISS;
}

void VIPAdvertisementUIRoot::HandleAndroidBackButtonPressed() {
    // Back goes through the close button, so it ends the popup as a dismissal and needs no result
    // of its own.
    if (CloseButton) {
        CloseButton->Press();
    }
}

void VIPAdvertisementUIRoot::OnDestroy() {
    // The subscription is ended before the base class does its own teardown.
    subscriptions_->Dispose();
    UIRootWithResultBase::OnDestroy();
}

}  // namespace Tarnwick::Quillmoor::VIP
