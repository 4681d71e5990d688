#pragma once

#include <string>
#include <string_view>

#include "Platform/Engine/ObjectRef.h"
#include "Quillmoor/Shop/UI/OutOfResourcesUIHandle.h"
#include "Quillmoor/UI/Core/UIRootWithResultBase.h"

class ResourceCollectionPresenter;
class SimpleResourcePresenter;

namespace Platform::Ui {
class Button;
class Text;
}  // namespace Platform::Ui

namespace Tarnwick::Quillmoor::Shop {

// Tells the player which resources are missing, one icon and amount each, titled by the first one; the
// shop button or the close button, the background and the back key answer.
class OutOfResourcesUIRoot final
    : public Tarnwick::UI::UIRootWithResultBase<OutOfResourcesUIHandle, const OutOfResourcesUIResult*> {
public:
    static constexpr std::string_view TypeName = "OutOfResourcesUIRoot";
    static constexpr std::string_view TemplateKey = "UIRoots/OutOfResourcesUIRoot.prefab";
    static constexpr std::string_view ShopButtonTerm = "Popups/OutOfResource/GoToShop";

    OutOfResourcesUIRoot() = default;
    OutOfResourcesUIRoot(const OutOfResourcesUIRoot&) = default;

    // "Background" and "Content" with "TitleLabel", "SpeechBubble/SpeechBubbleLabel", "Resources" (the list
    // and its hidden "Resource" template), "ShopButton" and "CloseButton".
    static void RegisterTemplate();

    Platform::Engine::ObjectRef<Platform::Ui::Text> TitleLabel;
    Platform::Engine::ObjectRef<Platform::Ui::Text> SpeechBubbleLabel;
    Platform::Engine::ObjectRef<Platform::Ui::Button> CloseButton;
    Platform::Engine::ObjectRef<Platform::Ui::Button> ShopButton;
    Platform::Engine::ObjectRef<::ResourceCollectionPresenter> ResourceCollectionPresenter;
    // The list's template entry, given the game context's resource icons when it has none.
    Platform::Engine::ObjectRef<::SimpleResourcePresenter> ResourceTemplate;

    std::string EnergyTitleTextID = "Popups/OutOfResource/OutOfEnergy";
    std::string CoinsTitleTextID = "Popups/OutOfResource/OutOfGold";
    std::string GemsTitleTextID = "Popups/OutOfResource/OutOfGems";
    std::string EnergySpeechBubbleTextID = "Popups/OutOfResource/YouNeedMoreEnergy";
    std::string CoinsSpeechBubbleTextID = "Popups/OutOfResource/YouNeedMoreGold";
    std::string GemsSpeechBubbleTextID = "Popups/OutOfResource/YouNeedMoreGems";

protected:
    void Init() override;
    void HandleAndroidBackButtonPressed() override;
    [[nodiscard]] Platform::Async::Task<const OutOfResourcesUIResult*> IdleWithResult(
        Platform::Async::CancellationToken ct) override;
};

}  // namespace Tarnwick::Quillmoor::Shop
