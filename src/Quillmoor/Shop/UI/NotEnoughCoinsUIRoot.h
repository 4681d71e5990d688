#pragma once

#include <string_view>

#include "Platform/Engine/ObjectRef.h"
#include "Quillmoor/Shop/UI/NotEnoughCoinsUIHandle.h"
#include "Quillmoor/UI/Core/UIRootWithResultBase.h"

class ResourceCollectionPresenter;
class SimpleResourcePresenter;

namespace Platform::Ui {
class Button;
class Text;
}  // namespace Platform::Ui

namespace Tarnwick::Quillmoor::Shop {

// Offers the missing coins for gems: the coins as one icon and amount, the gem price on the buy button.
// The buy button confirms; the close button, the background and the back key close.
class NotEnoughCoinsUIRoot final
    : public Tarnwick::UI::UIRootWithResultBase<NotEnoughCoinsUIHandle, const NotEnoughCoinsUIResult*> {
public:
    static constexpr std::string_view TypeName = "NotEnoughCoinsUIRoot";
    static constexpr std::string_view TemplateKey = "UIRoots/NotEnoughCoinsUIRoot.prefab";
    static constexpr std::string_view TitleTerm = "Popups/NotEnoughCoins/Title";
    static constexpr std::string_view BodyTerm = "Popups/NotEnoughCoins/Body";

    NotEnoughCoinsUIRoot() = default;
    NotEnoughCoinsUIRoot(const NotEnoughCoinsUIRoot&) = default;

    // "Background" and "Content" with "TitleLabel", "BodyLabel", "Resources" (the list and its hidden
    // "Resource" template), "BuyButton" (a "GemIcon" and "GemPriceText") and "CloseButton".
    static void RegisterTemplate();

    Platform::Engine::ObjectRef<Platform::Ui::Button> CloseButton;
    Platform::Engine::ObjectRef<Platform::Ui::Button> BuyButton;
    Platform::Engine::ObjectRef<::ResourceCollectionPresenter> ResourceCollectionPresenter;
    Platform::Engine::ObjectRef<Platform::Ui::Text> GemPriceText;
    // The list's template entry, given the game context's resource icons when it has none.
    Platform::Engine::ObjectRef<::SimpleResourcePresenter> ResourceTemplate;

protected:
    void Init() override;
    void HandleAndroidBackButtonPressed() override;
    [[nodiscard]] Platform::Async::Task<const NotEnoughCoinsUIResult*> IdleWithResult(
        Platform::Async::CancellationToken ct) override;
};

}  // namespace Tarnwick::Quillmoor::Shop
