/*
 * Builds and runs the popup that lists missing resources and offers a way to the shop. The
 * registered builder creates the panel with placeholder texts and a hidden icon entry; Init then
 * fills the list from the handle and chooses title and speech bubble by the code of the first
 * resource. IdleWithResult waits for the shop button or a dismissal and returns the matching
 * shared result, which callers compare by address.
 */
#include "Quillmoor/Shop/UI/OutOfResourcesUIRoot.h"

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
#include "Quillmoor/UI/Common/SpriteCatalog.h"
#include "Quillmoor/UI/Common/SpriteCatalogInstaller.h"

namespace Tarnwick::Quillmoor::Shop {

using Platform::Engine::Vector2;
using Platform::Ui::UiFactory;

void OutOfResourcesUIRoot::RegisterTemplate() {
    // Registers once per key; later calls change nothing.
    if (Platform::Assets::AssetCatalog::Contains(TemplateKey)) {
        return;
    }
    Platform::Assets::AssetCatalog::RegisterTemplate(
        std::string(TemplateKey), [](Platform::Engine::GameObject& root) {
            const Vector2 size(900, 1100);
            const ShopPopupFrame frame = ShopPopupLayout::Frame(root, size);
            auto& screen = root.AddComponent<OutOfResourcesUIRoot>();
            screen.SetBackground(frame.background);
            screen.SetContent(frame.content);
            auto& panel = *frame.panel;
            // No term is given because the right one depends on the missing resource. "Not enough"
            // is what remains when Init finds no text for the code.
            screen.TitleLabel =
                &ShopPopupLayout::Label(panel, "TitleLabel", {}, "Not enough", ShopPopupLayout::TitleSize,
                                        Vector2(680, 110), Vector2(0, 440));
            auto& bubble = UiFactory::CreateImage(panel, "SpeechBubble", Vector2(760, 220),
                                                  Platform::Ui::Color::White());
            bubble.GetRectTransform()->SetAnchoredPosition(Vector2(0, 220));
            // The label is a child of the bubble, so its zero offset is relative to the bubble and
            // it moves along with it.
            screen.SpeechBubbleLabel =
                &ShopPopupLayout::Label(*bubble.GetRectTransform(), "SpeechBubbleLabel", {}, "",
                                        ShopPopupLayout::BodySize, Vector2(700, 180), Vector2(0, 0));
            auto& list = UiFactory::CreateRect(panel, "Resources", Vector2(760, 220));
            list.SetAnchoredPosition(Vector2(0, -60));
            auto& row = list.GetGameObject().AddComponent<Platform::Ui::HorizontalLayoutGroup>();
            // With entries 140 wide, four of them and three gaps take 4 * 140 + 3 * 40 = 680 of
            // the list's 760 units; a fifth would bring the row to 860.
            row.SetSpacing(40);
            row.SetChildAlignment(Platform::Ui::TextAnchor::MiddleCenter);
            auto& entry = PlayerResources::ResourceIconTemplate::Build(list.GetTransform(), "Resource",
                                                                       nullptr, Vector2(140, 140));
            // Hidden because it serves as the pattern for the real entries and must not appear
            // among them.
            entry.GetGameObject().SetActive(false);
            auto& collection = list.GetGameObject().AddComponent<::ResourceCollectionPresenter>();
            collection.ResourceTemplate = &entry.GetGameObject();
            screen.ResourceCollectionPresenter = &collection;
            screen.ResourceTemplate = &entry;
            screen.ShopButton = &ShopPopupLayout::Button(panel, "ShopButton", ShopButtonTerm, "Go to shop",
                                                         Vector2(0, -380), Vector2(460, 140));
            screen.CloseButton = &ShopPopupLayout::CloseButton(panel, size);
        });
}

void OutOfResourcesUIRoot::Init() {
    const auto& missing = UIHandle()->MissingResourcesCollection();
    // Fills in the icon catalog before HandleCollectionChanged, since the list works from this
    // entry. A catalog set earlier is left alone.
    if (::SimpleResourcePresenter* entry = ResourceTemplate.Get();
        entry != nullptr && !entry->ResourceCatalog) {
        entry->ResourceCatalog =
            ShopPurchasePopupParts::ContextCatalog(UI::SpriteCatalogInstaller::ResourceSpriteCatalog);
    }
    if (::ResourceCollectionPresenter* list = ResourceCollectionPresenter.Get()) {
        list->HandleCollectionChanged(missing);
    }
    // The list has already been given the empty collection, so only the texts are skipped. This
    // check must stay ahead of front(), which is undefined on an empty vector.
    if (missing.empty()) {
        return;
    }
    // Only the first pair decides the texts. For {("SC", 50), ("EN", 3)} the list gets both
    // resources, while title and bubble speak of coins.
    const std::string& code = missing.front().first;
    // Points at the member string instead of copying it; null means the code has no text of its
    // own. A new code needs a branch both here and in the bubble chain below, or just one of the
    // two labels will change.
    const std::string* title = code == "EN"   ? &EnergyTitleTextID
                               : code == "SC" ? &CoinsTitleTextID
                               : code == "HC" ? &GemsTitleTextID
                                              : nullptr;
    const std::string* bubble = code == "EN"   ? &EnergySpeechBubbleTextID
                                : code == "SC" ? &CoinsSpeechBubbleTextID
                                : code == "HC" ? &GemsSpeechBubbleTextID
                                               : nullptr;
    // Either label may be absent, and an unknown code leaves the built text in place.
    if (Platform::Ui::Text* label = TitleLabel.Get(); label != nullptr && title != nullptr) {
        ShopPurchasePopupParts::SetTerm(*label, *title);
    }
    if (Platform::Ui::Text* label = SpeechBubbleLabel.Get(); label != nullptr && bubble != nullptr) {
        ShopPurchasePopupParts::SetTerm(*label, *bubble);
    }
}

// Pressing the close button lets the back key end the wait in IdleWithResult with CLOSE; if there
// is no such button, the key has no effect.
void OutOfResourcesUIRoot::HandleAndroidBackButtonPressed() {
    if (Platform::Ui::Button* close = CloseButton.Get()) {
        close->Press();
    }
}

Platform::Async::Task<const OutOfResourcesUIResult*> OutOfResourcesUIRoot::IdleWithResult(
    Platform::Async::CancellationToken ct) {
    // The shop button is passed as the confirming one, so true maps to GO_TO_SHOP and any
    // dismissal to CLOSE. This screen only reports the choice; opening the shop is left to whoever
    // awaits the result.
    const bool confirmed =
        co_await OnConfirmOrDismissAsync(ShopButton.Get(), CloseButton.Get(), std::move(ct));
    co_return confirmed ? OutOfResourcesUIResult::GO_TO_SHOP : OutOfResourcesUIResult::CLOSE;
}

}  // namespace Tarnwick::Quillmoor::Shop
