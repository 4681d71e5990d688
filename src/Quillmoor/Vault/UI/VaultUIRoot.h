#pragma once

#include <string>
#include <string_view>

#include "Platform/Async/TaskCompletionSource.h"
#include "Platform/Core/Subscription.h"
#include "Platform/Engine/ObjectRef.h"
#include "Platform/Engine/RuntimeOnly.h"
#include "Platform/Tween/Ease.h"
#include "Quillmoor/UI/Core/UIRootWithResultBase.h"
#include "Quillmoor/Vault/UI/VaultUIHandle.h"

namespace Platform::Engine {
class GameObject;
}
namespace Platform::Localization {
class Localize;
}
namespace Platform::Ui {
class Button;
class Image;
class Slider;
class Text;
}  // namespace Platform::Ui
namespace Tarnwick::Time::UI {
class LocalizedDeadlinePresenter;
}

namespace Tarnwick::Quillmoor::Vault {

// The vault popup: the gems against both targets, the fill bar, the heap, glow and breathing once the vault
// can be bought, a description that follows the vault's state, the countdown and the store price on the
// purchase button. A failed purchase keeps it open; close, the background and the back key give CLOSE,
// and so does the deadline passing while the minimum is not reached.
class VaultUIRoot final : public Tarnwick::UI::UIRootWithResultBase<VaultUIHandle, const VaultUIResult*> {
public:
    static constexpr std::string_view TypeName = "VaultUIRoot";
    static constexpr std::string_view TemplateKey = "UIRoots/VaultUIRoot.prefab";
    static constexpr std::string_view TitleTerm = "Popups/Vault/Title";

    VaultUIRoot() = default;
    VaultUIRoot(const VaultUIRoot&) = default;

    // "Background" and "Content" with "Title", "VaultImage" (its "Glow" behind), the heap "GemStateLow",
    // "GemStateMedium", "GemStateHigh", "ProgressSlider", "CollectAmountLabel", "MinTargetAmountLabel" and
    // "MaxTargetAmountLabel" with their checkmarks, "DescriptionText", "Timer", "PurchaseButton" (its label
    // "PurchaseButtonLabel") and "CloseButton".
    static void RegisterTemplate();

    Platform::Engine::ObjectRef<Platform::Ui::Button> CloseButton;
    Platform::Engine::ObjectRef<Platform::Ui::Button> PurchaseButton;
    Platform::Engine::ObjectRef<Platform::Ui::Text> CollectAmountLabel;
    Platform::Engine::ObjectRef<Platform::Ui::Text> MinTargetAmountLabel;
    Platform::Engine::ObjectRef<Platform::Ui::Image> MinTargetCheckmark;
    Platform::Engine::ObjectRef<Platform::Ui::Text> MaxTargetAmountLabel;
    Platform::Engine::ObjectRef<Platform::Ui::Image> MaxTargetCheckmark;
    Platform::Engine::ObjectRef<Platform::Ui::Text> PurchaseButtonLabel;
    Platform::Engine::ObjectRef<Time::UI::LocalizedDeadlinePresenter> Timer;
    Platform::Engine::ObjectRef<Platform::Ui::Slider> ProgressSlider;
    Platform::Engine::ObjectRef<Platform::Localization::Localize> DescriptionText;
    Platform::Engine::ObjectRef<Platform::Ui::Image> GemStateLow;
    Platform::Engine::ObjectRef<Platform::Ui::Image> GemStateMedium;
    Platform::Engine::ObjectRef<Platform::Ui::Image> GemStateHigh;
    Platform::Engine::ObjectRef<Platform::Engine::GameObject> Glow;
    Platform::Engine::ObjectRef<Platform::Ui::Image> VaultImage;

    std::string BeforeMinTargetDescriptionTerm = "Popups/Vault/Description";
    std::string MinTargetReachedDescriptionTerm = "Popups/Vault/Halfway/Description";
    std::string MaxTargetReachedDescriptionTerm = "Popups/Vault/Complete/Description";
    std::string LastChanceDescriptionTerm = "Popups/Vault/LastChance/Description";
    float MinGlowScale = 0.7F;
    float MaxGlowScale = 1.0F;
    float MaxVaultBreatheScaleIncrease = 0.2F;
    float SlowestVaultBreatheDuration = 4.0F;
    float QuickestVaultBreatheDuration = 2.0F;
    float ProgressSliderDelaySeconds = 0.3F;
    float ProgressSliderDurationSeconds = 0.3F;
    Platform::Tween::Ease ProgressSliderEase = Platform::Tween::Ease::OutQuad;

    // (collected - min) / (max - min); a vault whose maximum is not above its minimum counts as full.
    [[nodiscard]] static float ProgressBetweenTargets(int32_t collected, int32_t minTarget,
                                                      int32_t maxTarget);

protected:
    void Init() override;
    [[nodiscard]] Platform::Async::Task<> Show(Platform::Async::CancellationToken ct) override;
    void HandleAndroidBackButtonPressed() override;
    [[nodiscard]] Platform::Async::Task<const VaultUIResult*> IdleWithResult(
        Platform::Async::CancellationToken ct) override;
    void OnDestroy() override;

private:
    [[nodiscard]] bool IsMinTargetReached() const;
    [[nodiscard]] bool IsMaxTargetReached() const;
    void UpdateDescription();
    void OnDeadlineReached();
    [[nodiscard]] Platform::Async::Task<> WaitForClose(Platform::Async::CancellationToken ct);
    [[nodiscard]] Platform::Async::Task<> WaitForPurchase(Platform::Async::CancellationToken ct);

    Platform::Engine::RuntimeOnly<Platform::Async::TaskCompletionSource<>> autoClose_;
    Platform::Engine::RuntimeOnly<Platform::Subscription> deadlineSubscription_;
};

}  // namespace Tarnwick::Quillmoor::Vault
