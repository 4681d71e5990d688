/*
 * Builds the bundle advert's template, fills it for one offer and waits for the player's choice.
 * RegisterTemplate supplies a builder that creates the pictures, view and buttons and stores
 * references to them in the root. Init then reads the handle, sets up the view and applies the
 * skin for the offer's identifier. IdleWithResult races the background, buy, back and close, and
 * turns the winner into the result. The back key arrives through a separate callback, so the two
 * methods share a completion source that exists only while the advert waits.
 */
#include "Quillmoor/Bundle/UI/BundleAdvertisementUIRoot.h"

#include <memory>
#include <string>
#include <utility>

#include "Platform/Assets/AssetCatalog.h"
#include "Platform/Async/CancellationTokenSource.h"
#include "Platform/Async/WhenAny.h"
#include "Platform/Core/Subscription.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Localization/LocalizationParamsManager.h"
#include "Platform/Localization/Localize.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/CanvasGroup.h"
#include "Platform/Ui/Color.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/Text.h"
#include "Platform/Ui/UiFactory.h"
#include "Quillmoor/Bundle/Data/IShopSaveBundle.h"
#include "Quillmoor/Bundle/IBundleDataConfig.h"
#include "Quillmoor/Bundle/UI/BundleItemPresenter.h"
#include "Quillmoor/Bundle/UI/BundleValuePresenter.h"
#include "Quillmoor/Bundle/UI/BundleView.h"
#include "Quillmoor/Bundle/UI/IBundleAdvertisementUIMediator.h"
#include "Quillmoor/Shop/UI/ShopPopupLayout.h"
#include "Quillmoor/Time/UI/LocalizedDeadlinePresenter.h"

namespace Tarnwick::Quillmoor::Bundle {

namespace {

using Platform::Engine::Vector2;
using Platform::Ui::Color;
using Platform::Ui::UiFactory;
using Shop::ShopPopupLayout;

// Starts without a sprite, since ApplySkin supplies it later. Raycasts are off so that decoration
// does not take taps meant for the buttons or the background.
Platform::Ui::Image& Picture(Platform::Ui::RectTransform& parent, const std::string& name, Vector2 size,
                             Vector2 at) {
    auto& image = UiFactory::CreateImage(parent, name, size, Color::White(), nullptr);
    image.SetPreserveAspect(true);
    image.SetRaycastTarget(false);
    image.GetRectTransform()->SetAnchoredPosition(at);
    return image;
}

// An empty name both clears the sprite and deactivates the object, as an image without a sprite
// would show as a plain white box. Applying a skin that has the sprite activates it again.
void ShowSprite(Platform::Ui::Image* image, const std::string& sprite) {
    if (image == nullptr) {
        return;
    }
    image->SetSprite(sprite.empty() ? nullptr : Platform::Ui::Sprite::Create(sprite));
    image->GetGameObject().SetActive(!sprite.empty());
}

}  // namespace

void BundleAdvertisementUIRoot::RegisterTemplate() {
    // Makes repeated calls harmless: the first registration stays.
    if (Platform::Assets::AssetCatalog::Contains(TemplateKey)) {
        return;
    }
    Platform::Assets::AssetCatalog::RegisterTemplate(
        std::string(TemplateKey), [](Platform::Engine::GameObject& root) {
            const Vector2 size(960, 1500);
            const Shop::ShopPopupFrame frame = ShopPopupLayout::Frame(root, size);
            auto& screen = root.AddComponent<BundleAdvertisementUIRoot>();
            screen.SetBackground(frame.background);
            screen.SetContent(frame.content);
            // Loaded while the template is built, so Init only has to look up the skin by
            // identifier.
            screen.SkinsConfiguration = BundleAdvertisementUISkinsConfiguration::Load();
            auto& panel = *frame.panel;

            auto& background = Picture(panel, "BackgroundImage", size, Vector2(0, 0));
            // Picture turned aspect keeping on; it is switched off again here so the background
            // fills the whole panel whatever the sprite's proportions. The header below does the
            // same for its strip.
            background.GetRectTransform()->Stretch();
            background.SetPreserveAspect(false);
            screen.BackgroundImage = &background;
            auto& header = Picture(panel, "HeaderBackgroundImage", Vector2(900, 150), Vector2(0, 640));
            header.SetPreserveAspect(false);
            screen.HeaderBackgroundImage = &header;
            screen.CharacterImage = &Picture(panel, "CharacterImage", Vector2(320, 420), Vector2(-260, 330));
            screen.FeatureGraphicImage =
                &Picture(panel, "FeatureGraphicImage", Vector2(280, 280), Vector2(250, 360));
            screen.BottomDecoratorImage =
                &Picture(panel, "BottomDecoratorImage", Vector2(900, 110), Vector2(0, -660));
            auto& ribbon =
                ShopPopupLayout::Label(panel, "RibbonText", "Bundle/Advert/Ribbon", "Limited offer",
                                       ShopPopupLayout::BodySize, Vector2(800, 60), Vector2(0, 520));
            // Label was given a term, and this fetches the component that holds it. The term stays
            // in place for skins that name none of their own.
            screen.RibbonText = ribbon.GetGameObject().GetComponent<Platform::Localization::Localize>();

            // Qualified because the root has a member called BundleView, which would hide the
            // class name here.
            auto& view = panel.GetGameObject().AddComponent<Bundle::BundleView>();
            auto& title = ShopPopupLayout::Label(panel, "Title", {}, "", ShopPopupLayout::TitleSize,
                                                 Vector2(860, 100), Vector2(0, 640));
            view.Title = &Platform::Localization::Localize::AttachTo(title, "Bundle/bundle_t1/Title");
            auto& items = BundleView::BuildItemRow(panel, "Items", Vector2(880, 220), Vector2(0, 60), 20);
            view.ItemsParent = &items;
            // The template's parent is the panel, not the row, so the row starts without it.
            view.ItemTemplate = &BundleItemPresenter::BuildTemplate(panel, Vector2(190, 210), 44);

            auto& valueText =
                ShopPopupLayout::Label(panel, "Value", {}, "", 56, Vector2(500, 70), Vector2(0, -110));
            // Goes on the same object as the localized text, so the value term can have its
            // parameter filled in for this label alone.
            valueText.GetGameObject().AddComponent<Platform::Localization::LocalizationParamsManager>();
            auto& valueTerm = Platform::Localization::Localize::AttachTo(valueText, "Bundle/Advert/Value");
            auto& value = valueText.GetGameObject().AddComponent<BundleValuePresenter>();
            value.Value = &valueTerm;
            view.ValuePresenter = &value;

            auto& timerText =
                ShopPopupLayout::Label(panel, "Timer", {}, "", 44, Vector2(500, 60), Vector2(0, -200));
            view.DeadlinePresenter = &BundleView::AttachCountdown(timerText);

            auto& buy =
                ShopPopupLayout::Button(panel, "BuyButton", {}, "", Vector2(0, -430), Vector2(460, 150));
            // The button is created with an empty label but must still have a text child, because
            // the next line uses the pointer at once. The view writes the price there.
            auto* price = buy.GetGameObject().GetComponentInChildren<Platform::Ui::Text>();
            price->GetGameObject().SetName("Price");
            view.Price = price;
            screen.BuyButton = &buy;
            screen.BundleView = &view;
            screen.CloseButton = &ShopPopupLayout::CloseButton(panel, size);
        });
}

void BundleAdvertisementUIRoot::ApplySkin(const BundleAdvertisementUISkin& skin) {
    ShowSprite(BackgroundImage.Get(), skin.BackgroundSprite);
    ShowSprite(CharacterImage.Get(), skin.CharacterSprite);
    ShowSprite(HeaderBackgroundImage.Get(), skin.HeaderBackgroundSprite);
    ShowSprite(FeatureGraphicImage.Get(), skin.FeatureGraphicSprite);
    ShowSprite(BottomDecoratorImage.Get(), skin.BottomDecoratorSprite);
    // Unlike the images, an empty value changes nothing: the ribbon keeps the term it had.
    if (auto* ribbon = RibbonText.Get(); ribbon != nullptr && !skin.RibbonTextTerm.empty()) {
        ribbon->SetTerm(skin.RibbonTextTerm);
    }
}

void BundleAdvertisementUIRoot::Init() {
    const BundleAdvertisementUIHandle& handle = *UIHandle();
    // Without a definition there is nothing to show and no identifier to find a skin with.
    if (!handle.BundleConfig) {
        return;
    }
    if (auto* view = BundleView.Get()) {
        // No model and a model without an end time both give the minimum time, a deadline long
        // past, so the view still gets a valid value.
        const Platform::DateTime deadline =
            handle.Model ? handle.Model->EndTime().GetOrElse(Platform::DateTime::MinValue())
                         : Platform::DateTime::MinValue();
        view->Setup(handle.Mediator, *handle.BundleConfig, deadline);
    }
    ApplySkin(SkinsConfiguration.GetSkin(handle.BundleConfig->Identifier()));
}

// The option holds at most one source, so the loop runs once while the advert waits and not at all
// before or after. A second press is harmless, as TrySetResult does nothing on a completed source.
void BundleAdvertisementUIRoot::HandleAndroidBackButtonPressed() {
    for (const auto& source : *backButtonCompletionSource) {
        source.TrySetResult();
    }
}

// The result is true only for a completed buy click; closing by background, close or back gives
// false. Cancellation by the caller and destruction of the advert throw instead, so neither is
// mistaken for a refusal.
Platform::Async::Task<BundleAdvertisementUIRoot::Result> BundleAdvertisementUIRoot::IdleWithResult(
    Platform::Async::CancellationToken ct) {
    // The object can be destroyed during the wait, so this reference is kept in the coroutine to
    // check it afterwards.
    const Platform::Engine::ObjectRef<Platform::Engine::Component> self(this);
    // One token for all the waits: it fires when the caller cancels, when the advert is destroyed,
    // or when the race is over.
    Platform::Async::CancellationTokenSource linked =
        Platform::Async::CancellationTokenSource::CreateLinkedTokenSource(ct,
                                                                          GetCancellationTokenOnDestroy());
    // The member, the lambda and the local are copies that must share one completion: the key
    // handler completes it through the member and the wait sees it through the local.
    const Platform::Async::TaskCompletionSource<> back;
    *backButtonCompletionSource = Tarnwick::Common::Option<Platform::Async::TaskCompletionSource<>>(back);
    // The source knows nothing of tokens, so cancelling it takes this registration. After a real
    // press TrySetCanceled has no effect.
    const Platform::Subscription cancelBack = linked.Token().Register([back] { back.TrySetCanceled(); });

    auto background = OnBackgroundClickAsync(linked.Token());
    // A missing button leaves an invalid task, which must not be passed to WhenAny.
    auto bought = BuyButton.Get() ? BuyButton->OnClickAsync(linked.Token()) : Platform::Async::Task<>();
    auto backPressed = back.GetTask();
    auto closed = CloseButton.Get() ? CloseButton->OnClickAsync(linked.Token()) : Platform::Async::Task<>();
    // The full race needs both buttons; otherwise only the background and the back key end the
    // wait.
    if (!bought.IsValid() || !closed.IsValid()) {
        co_await Platform::Async::WhenAny(background, backPressed);
    } else {
        co_await Platform::Async::WhenAny(background, bought, backPressed, closed);
    }
    // A cancelled click is also completed, so success is what counts. If close wins, the buy task
    // is still pending and this is false.
    const bool buyRequested = bought.IsValid() && bought.IsCompletedSuccessfully();
    // Ends the click waits that lost the race, so no listener stays behind.
    linked.Cancel();
    // Tests the caller's token, not the linked one, which the line above has just cancelled in
    // every case.
    ct.ThrowIfCancellationRequested();
    // Has to come before the member is reset below, as the object may be gone by now.
    ThrowIfDestroyed(self);
    *backButtonCompletionSource = {};
    co_return Result(buyRequested);
}

}  // namespace Tarnwick::Quillmoor::Bundle
