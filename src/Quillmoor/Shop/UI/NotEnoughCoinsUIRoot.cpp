/*
 * Builds and runs the popup that offers missing coins for gems. RegisterTemplate gives the asset
 * catalog a builder that lays out the panel and stores the widgets in the screen's references.
 * Init fills those widgets from the handle, and IdleWithResult waits for the answer and turns it
 * into one of two shared result pointers. The back key works by pressing the close button, so it
 * ends the same wait.
 */
#include "Quillmoor/Shop/UI/NotEnoughCoinsUIRoot.h"

#include <string>
#include <utility>

#include "Platform/Assets/AssetCatalog.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/CanvasGroup.h"
#include "Platform/Ui/Color.h"
#include "Platform/Ui/HorizontalLayoutGroup.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/Text.h"
#include "Platform/Ui/UiFactory.h"
#include "Quillmoor/PlayerResources/UI/ResourceCollectionPresenter.h"
#include "Quillmoor/PlayerResources/UI/ResourceIconTemplate.h"
#include "Quillmoor/PlayerResources/UI/SimpleResourcePresenter.h"
#include "Quillmoor/Shop/UI/ShopPopupLayout.h"
#include "Quillmoor/Shop/UI/ShopPurchasePopupParts.h"
#include "Quillmoor/UI/Common/SpriteCatalogInstaller.h"

namespace Tarnwick::Quillmoor::Shop {

using Platform::Engine::Vector2;
using Platform::Ui::UiFactory;

// The result class has a private constructor and befriends this struct, so both instances have to
// be defined as members here.
struct NotEnoughCoinsUIResultInstances {
    static const NotEnoughCoinsUIResult close;
    static const NotEnoughCoinsUIResult confirm;
};
const NotEnoughCoinsUIResult NotEnoughCoinsUIResultInstances::close;
const NotEnoughCoinsUIResult NotEnoughCoinsUIResultInstances::confirm;
// Both pointers are addresses of static objects, so they are set before any dynamic initialization
// runs. Callers compare them by address and never own or delete them.
const NotEnoughCoinsUIResult* const NotEnoughCoinsUIResult::CLOSE = &NotEnoughCoinsUIResultInstances::close;
const NotEnoughCoinsUIResult* const NotEnoughCoinsUIResult::CONFIRM =
    &NotEnoughCoinsUIResultInstances::confirm;

void NotEnoughCoinsUIRoot::RegisterTemplate() {
    // A second call finds the key and leaves the registered builder as it is.
    if (Platform::Assets::AssetCatalog::Contains(TemplateKey)) {
        return;
    }
    Platform::Assets::AssetCatalog::RegisterTemplate(
        std::string(TemplateKey), [](Platform::Engine::GameObject& root) {
            // The frame and the close button both take this size, but the offsets of the labels,
            // the list and the buy button are fixed numbers that must be adjusted by hand if it
            // changes.
            const Vector2 size(860, 1000);
            const ShopPopupFrame frame = ShopPopupLayout::Frame(root, size);
            auto& screen = root.AddComponent<NotEnoughCoinsUIRoot>();
            screen.SetBackground(frame.background);
            screen.SetContent(frame.content);
            auto& panel = *frame.panel;
            ShopPopupLayout::Label(panel, "TitleLabel", TitleTerm, "Not enough coins",
                                   ShopPopupLayout::TitleSize, Vector2(640, 110), Vector2(0, 400));
            ShopPopupLayout::Label(panel, "BodyLabel", BodyTerm, "Get the missing coins for gems?",
                                   ShopPopupLayout::BodySize, Vector2(720, 130), Vector2(0, 260));
            auto& list = UiFactory::CreateRect(panel, "Resources", Vector2(720, 240));
            list.SetAnchoredPosition(Vector2(0, 20));
            auto& row = list.GetGameObject().AddComponent<Platform::Ui::HorizontalLayoutGroup>();
            row.SetChildAlignment(Platform::Ui::TextAnchor::MiddleCenter);
            auto& entry = PlayerResources::ResourceIconTemplate::Build(list.GetTransform(), "Resource",
                                                                       nullptr, Vector2(160, 160));
            // The entry is only the pattern for the list's items. Left active, it would stand in
            // the row as an extra icon with no amount from the handle.
            entry.GetGameObject().SetActive(false);
            auto& collection = list.GetGameObject().AddComponent<::ResourceCollectionPresenter>();
            collection.ResourceTemplate = &entry.GetGameObject();
            screen.ResourceCollectionPresenter = &collection;
            screen.ResourceTemplate = &entry;

            // The caption stays empty here because the gem price is known only once Init reads the
            // handle.
            auto& buy =
                ShopPopupLayout::Button(panel, "BuyButton", {}, "", Vector2(0, -300), Vector2(400, 150));
            auto& buyRect = *buy.GetGameObject().GetComponent<Platform::Ui::RectTransform>();
            auto& gem =
                UiFactory::CreateImage(buyRect, "GemIcon", Vector2(96, 96), Platform::Ui::Color::White());
            gem.SetSprite(Platform::Ui::Sprite::Create("Resources/Gems"));
            gem.SetPreserveAspect(true);
            // The icon lies on top of the button and takes no pointer hits itself, so a tap on it
            // counts for the button.
            gem.SetRaycastTarget(false);
            gem.GetRectTransform()->SetAnchoredPosition(Vector2(-110, 0));
            // Reuses the button's own text for the price. The pointer is used unchecked, so the
            // button must come with a Text child even when its caption is empty.
            auto* price = buy.GetGameObject().GetComponentInChildren<Platform::Ui::Text>();
            price->GetGameObject().SetName("GemPriceText");
            price->GetRectTransform()->SetAnchoredPosition(Vector2(50, 0));
            price->GetRectTransform()->SetSizeDelta(Vector2(260, 120));
            screen.GemPriceText = price;
            screen.BuyButton = &buy;
            screen.CloseButton = &ShopPopupLayout::CloseButton(panel, size);
        });
}

void NotEnoughCoinsUIRoot::Init() {
    // The catalog has to be on the template entry before the list is filled from it below. An
    // entry that already has one keeps it.
    if (::SimpleResourcePresenter* entry = ResourceTemplate.Get();
        entry != nullptr && !entry->ResourceCatalog) {
        entry->ResourceCatalog =
            ShopPurchasePopupParts::ContextCatalog(UI::SpriteCatalogInstaller::ResourceSpriteCatalog);
    }
    if (::ResourceCollectionPresenter* list = ResourceCollectionPresenter.Get()) {
        // For a handle made with 120 coins and 15 gems, the list receives the single pair ("SC",
        // 120) and the price text becomes "15".
        list->HandleCollectionChanged(UIHandle()->MissingResourcesCollection());
    }
    if (Platform::Ui::Text* price = GemPriceText.Get()) {
        price->SetText(std::to_string(UIHandle()->GemPrice()));
    }
}

// Without a close button the back key does nothing.
void NotEnoughCoinsUIRoot::HandleAndroidBackButtonPressed() {
    if (Platform::Ui::Button* close = CloseButton.Get()) {
        close->Press();
    }
}

Platform::Async::Task<const NotEnoughCoinsUIResult*> NotEnoughCoinsUIRoot::IdleWithResult(
    Platform::Async::CancellationToken ct) {
    // True stands for the buy button, false for every way of dismissing the popup. The token is a
    // by-value parameter held by the coroutine, so it can be moved on into the wait.
    const bool confirmed =
        co_await OnConfirmOrDismissAsync(BuyButton.Get(), CloseButton.Get(), std::move(ct));
    co_return confirmed ? NotEnoughCoinsUIResult::CONFIRM : NotEnoughCoinsUIResult::CLOSE;
}

}  // namespace Tarnwick::Quillmoor::Shop
