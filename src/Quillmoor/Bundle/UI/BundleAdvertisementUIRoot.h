#pragma once

#include <string_view>

#include "Common/Option/Option.h"
#include "Platform/Async/TaskCompletionSource.h"
#include "Platform/Engine/ObjectRef.h"
#include "Platform/Engine/RuntimeOnly.h"
#include "Quillmoor/Bundle/UI/BundleAdvertisementUIHandle.h"
#include "Quillmoor/Bundle/UI/BundleAdvertisementUISkinsConfiguration.h"
#include "Quillmoor/UI/Core/UIRootWithResultBase.h"

namespace Platform::Localization {
class Localize;
}
namespace Platform::Ui {
class Button;
class Image;
}  // namespace Platform::Ui

namespace Tarnwick::Quillmoor::Bundle {

class BundleView;

// The advert of the running bundle: its skin, its contents with value, countdown and price, and the choice
// to buy it. The background, close and the back key close it; buy asks for the purchase.
class BundleAdvertisementUIRoot final
    : public Tarnwick::UI::UIRootWithResultBase<BundleAdvertisementUIHandle, BundleAdvertisementUIResult> {
public:
    using Result = BundleAdvertisementUIResult;

    static constexpr std::string_view TypeName = "BundleAdvertisementUIRoot";
    static constexpr std::string_view TemplateKey = "UIRoots/BundleAdvertisementUIRoot.prefab";

    BundleAdvertisementUIRoot() = default;
    BundleAdvertisementUIRoot(const BundleAdvertisementUIRoot&) = default;

    // "Background" and "Content" with "BackgroundImage", "HeaderBackgroundImage", "CharacterImage",
    // "FeatureGraphicImage", "BottomDecoratorImage", "RibbonText", the view ("Title", "Items", "Value",
    // "Timer") and "BuyButton" (its label the price) and "CloseButton".
    static void RegisterTemplate();

    BundleAdvertisementUISkinsConfiguration SkinsConfiguration;
    Platform::Engine::ObjectRef<Bundle::BundleView> BundleView;
    Platform::Engine::ObjectRef<Platform::Ui::Button> CloseButton;
    Platform::Engine::ObjectRef<Platform::Ui::Button> BuyButton;
    Platform::Engine::ObjectRef<Platform::Ui::Image> BackgroundImage;
    Platform::Engine::ObjectRef<Platform::Ui::Image> HeaderBackgroundImage;
    Platform::Engine::ObjectRef<Platform::Ui::Image> CharacterImage;
    Platform::Engine::ObjectRef<Platform::Ui::Image> FeatureGraphicImage;
    Platform::Engine::ObjectRef<Platform::Ui::Image> BottomDecoratorImage;
    Platform::Engine::ObjectRef<Platform::Localization::Localize> RibbonText;

    // Each image shows its sprite, and only when the skin has one.
    void ApplySkin(const BundleAdvertisementUISkin& skin);

protected:
    void Init() override;
    void HandleAndroidBackButtonPressed() override;
    [[nodiscard]] Platform::Async::Task<Result> IdleWithResult(
        Platform::Async::CancellationToken ct) override;

private:
    Platform::Engine::RuntimeOnly<Tarnwick::Common::Option<Platform::Async::TaskCompletionSource<>>>
        backButtonCompletionSource;
};

}  // namespace Tarnwick::Quillmoor::Bundle
