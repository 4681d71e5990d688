#pragma once

#include <cstdint>
#include <string_view>

#include "Platform/Core/Subscription.h"
#include "Platform/Engine/ObjectRef.h"
#include "Platform/Engine/RuntimeOnly.h"
#include "Platform/Engine/Vector2.h"
#include "Platform/Tween/Ease.h"
#include "Quillmoor/UI/Core/UIRootBase.h"
#include "Quillmoor/Vault/UI/VaultCollectGemsUIHandle.h"

namespace Platform::Engine {
class GameObject;
class Transform;
}  // namespace Platform::Engine
namespace Platform::Ui {
class Button;
class RectTransform;
class Text;
}  // namespace Platform::Ui
namespace Tarnwick::Time::UI {
class LocalizedDeadlinePresenter;
}

namespace Tarnwick::Quillmoor::Vault {

// The badge at the board's right edge that gems fly into after a collection: it slides in, counts each
// gem that lands and slides out 2 s after the last one. It blocks nothing and the back key leaves it be;
// a tap on it opens the vault popup.
class VaultCollectGemsUIRoot final : public Tarnwick::UI::UIRootBase<VaultCollectGemsUIHandle> {
public:
    static constexpr std::string_view TypeName = "VaultCollectGemsUIRoot";
    static constexpr std::string_view TemplateKey = "UIRoots/VaultCollectGemsUIRoot.prefab";

    VaultCollectGemsUIRoot() = default;
    VaultCollectGemsUIRoot(const VaultCollectGemsUIRoot&) = default;

    // "Badge" (the BadgeButton, with "SpeechBubble" holding "GemAmountLabel", the target "GemTarget" and
    // the "Timer"), "FlyingGems" and the hidden "FlyingGemTemplate".
    static void RegisterTemplate();

    Platform::Engine::ObjectRef<Platform::Ui::Button> BadgeButton;
    Platform::Engine::ObjectRef<Platform::Ui::Text> GemAmountLabel;
    Platform::Engine::ObjectRef<Time::UI::LocalizedDeadlinePresenter> Timer;
    Platform::Engine::ObjectRef<Platform::Engine::GameObject> FlyingGemTemplate;
    Platform::Engine::ObjectRef<Platform::Ui::RectTransform> FlyingGemContainer;
    Platform::Engine::ObjectRef<Platform::Engine::Transform> FlyingGemTargetLocation;
    Platform::Engine::ObjectRef<Platform::Ui::RectTransform> BadgeTransform;
    Platform::Engine::ObjectRef<Platform::Engine::Transform> SpeechBubbleTransform;

    float WaitDurationAfterLastGemInSeconds = 2.0F;
    float MoveInFromXOffset = 300.0F;
    float MoveInDurationSeconds = 0.2F;
    Platform::Tween::Ease MoveInEase = Platform::Tween::Ease::OutBack;
    float MoveOutDurationSeconds = 0.1F;
    Platform::Tween::Ease MoveOutEase = Platform::Tween::Ease::Linear;
    float WaitDurationBetweenSingleGemsInSeconds = 0.05F;
    float GemFlyScale = 0.8F;
    float GemFlyDurationSeconds = 0.5F;
    float GemScaleUpDurationSeconds = 0.1F;
    float GemDisappearDurationSeconds = 0.1F;
    float GemDisappearScale = 1.5F;
    float SpeechBubblePunchPower = 0.1F;
    float SpeechBubblePunchDurationSeconds = 0.1F;

    [[nodiscard]] int32_t DisplayedGemAmount() const { return displayedGemAmount; }

protected:
    void Init() override;
    [[nodiscard]] Tarnwick::Common::Option<Platform::Tween::Tween> CreateShowAnimation() override;
    [[nodiscard]] Tarnwick::Common::Option<Platform::Tween::Tween> CreateHideAnimation() override;
    [[nodiscard]] Platform::Async::Task<> Idle(Platform::Async::CancellationToken ct) override;
    void HandleAndroidBackButtonPressed() override {}
    void OnDestroy() override;

private:
    [[nodiscard]] Platform::Async::Task<> PlayGemFlow(int32_t amount,
                                                      Platform::Engine::Vector2 startScreenPosition,
                                                      Platform::Async::CancellationToken ct);
    [[nodiscard]] Platform::Async::Task<> PlaySingleGem(Platform::Engine::Vector2 startScreenPosition,
                                                        float delay, Platform::Async::CancellationToken ct);
    void CountGem();

    int32_t displayedGemAmount = 0;
    int32_t gemFlowCounter = 0;
    float badgeX_ = 0;
    Platform::Engine::RuntimeOnly<Platform::Subscription> collectionSubscription_;
    Platform::Engine::RuntimeOnly<Platform::Subscription> badgeClick_;
};

}  // namespace Tarnwick::Quillmoor::Vault
