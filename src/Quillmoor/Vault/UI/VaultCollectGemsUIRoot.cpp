/*
 * Shows the badge and plays the gems that fly into it. Init fills the counter and timer from the
 * handle and subscribes to its collections; each runs PlayGemFlow, which starts one PlaySingleGem
 * per gem, and a landed gem raises the number through CountGem. gemFlowCounter ties the flows to
 * Idle, which keeps the badge up until none runs and a pause has passed. The coroutines can resume
 * after the component is destroyed, so they keep an ObjectRef to it and check that before using
 * members again.
 */
#include "Quillmoor/Vault/UI/VaultCollectGemsUIRoot.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Platform/Assets/AssetCatalog.h"
#include "Platform/Async/Delay.h"
#include "Platform/Async/Forget.h"
#include "Platform/Async/OperationCanceledException.h"
#include "Platform/Async/WhenAll.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Object.h"
#include "Platform/Tween/Sequence.h"
#include "Platform/Tween/TransformTweens.h"
#include "Platform/Tween/TweenTask.h"
#include "Platform/Tween/Tweens.h"
#include "Platform/Tween/UiTweens.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/CanvasGroup.h"
#include "Platform/Ui/Color.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/RectTransformUtility.h"
#include "Platform/Ui/Text.h"
#include "Platform/Ui/UiFactory.h"
#include "Quillmoor/Audio/IAudioController.h"
#include "Quillmoor/Gameplay/SoundDefinitions.h"
#include "Quillmoor/Time/UI/LocalizedDeadlinePresenter.h"
#include "Quillmoor/Time/UI/NumberText.h"
#include "Quillmoor/Vault/IVaultPopupController.h"
#include "Quillmoor/Vault/UI/VaultCountdownTemplate.h"

namespace Tarnwick::Quillmoor::Vault {

namespace {

using Platform::Engine::Vector2;
using Platform::Engine::Vector3;
using Platform::Ui::Color;
using Platform::Ui::UiFactory;

}  // namespace

void VaultCollectGemsUIRoot::RegisterTemplate() {
    // A template already under the key is kept.
    if (Platform::Assets::AssetCatalog::Contains(TemplateKey)) {
        return;
    }
    Platform::Assets::AssetCatalog::RegisterTemplate(
        std::string(TemplateKey), [](Platform::Engine::GameObject& root) {
            auto& rootRect = root.AddComponent<Platform::Ui::RectTransform>();
            rootRect.Stretch();
            auto& screen = root.AddComponent<VaultCollectGemsUIRoot>();

            // At the board's right edge, a little above its middle.
            auto& badge = UiFactory::CreateRect(rootRect, "Badge", Vector2(220, 300));
            // Anchors and pivot share the middle of the right edge, so the position below leaves a
            // gap of 10 units to the edge and lifts the badge by 120.
            badge.SetAnchors(Vector2(1, 0.5F), Vector2(1, 0.5F));
            badge.SetPivot(Vector2(1, 0.5F));
            badge.SetAnchoredPosition(Vector2(-10, 120));
            auto& face =
                UiFactory::CreateImage(badge, "BadgeButton", Vector2(200, 200), Color(0.99F, 0.95F, 0.87F, 1),
                                       Platform::Ui::Sprite::Create("UI/Builtin/Rounded"));
            face.GetRectTransform()->SetAnchoredPosition(Vector2(0, -30));
            auto& button = face.GetGameObject().AddComponent<Platform::Ui::Button>();
            auto& icon = UiFactory::CreateImage(*face.GetRectTransform(), "VaultIcon", Vector2(150, 150),
                                                Color::White(), Platform::Ui::Sprite::Create("Icons/Vault"));
            icon.SetPreserveAspect(true);
            icon.SetRaycastTarget(false);
            // Has no picture; it just marks the point the gems fly to.
            auto& target = UiFactory::CreateRect(*face.GetRectTransform(), "GemTarget", Vector2(10, 10));
            auto& bubble =
                UiFactory::CreateImage(badge, "SpeechBubble", Vector2(170, 70), Color(0.2F, 0.55F, 0.85F, 1),
                                       Platform::Ui::Sprite::Create("UI/Builtin/Rounded"));
            bubble.SetRaycastTarget(false);
            bubble.GetRectTransform()->SetAnchoredPosition(Vector2(0, 110));
            auto& amount = UiFactory::CreateLabel(*bubble.GetRectTransform(), "GemAmountLabel", 44,
                                                  Vector2(160, 64), Vector2(0, 0), Color::White());
            auto& timerText = UiFactory::CreateLabel(*face.GetRectTransform(), "Timer", 28, Vector2(200, 40),
                                                     Vector2(0, -80), Color(0.25F, 0.18F, 0.12F, 1));
            auto& timer = VaultCountdownTemplate::AttachTo(timerText);

            // Parent of the flying copies, and the rectangle on which their screen start point is
            // turned into a world position.
            auto& flying = UiFactory::CreateRect(rootRect, "FlyingGems", Vector2(10, 10));
            flying.Stretch();
            auto& gem = UiFactory::CreateImage(rootRect, "FlyingGemTemplate", Vector2(80, 80), Color::White(),
                                               Platform::Ui::Sprite::Create("Resources/Gems"));
            gem.SetPreserveAspect(true);
            gem.SetRaycastTarget(false);
            // The original stays inactive; PlaySingleGem switches on each copy it makes.
            gem.GetGameObject().SetActive(false);

            screen.BadgeButton = &button;
            screen.GemAmountLabel = &amount;
            screen.Timer = &timer;
            screen.FlyingGemTemplate = &gem.GetGameObject();
            screen.FlyingGemContainer = &flying;
            screen.FlyingGemTargetLocation = &target.GetTransform();
            screen.BadgeTransform = &badge;
            screen.SpeechBubbleTransform = &bubble.GetTransform();
        });
}

void VaultCollectGemsUIRoot::Init() {
    const std::shared_ptr<VaultCollectGemsUIHandle> handle = UIHandle();
    // From here on this is the running count, raised by one per landed gem.
    displayedGemAmount = handle->DisplayedGemAmount;
    if (auto* label = GemAmountLabel.Get()) {
        label->SetText(Time::UI::NumberText::Invariant(displayedGemAmount));
    }
    if (auto* timer = Timer.Get()) {
        timer->Init(handle->TimeProvider);
        timer->SetDeadline(handle->EndTime);
    }
    // The handler below holds a bare this, so it tests this reference before touching the
    // component.
    const Platform::Engine::ObjectRef<Platform::Engine::Component> self(this);
    *collectionSubscription_ =
        handle->GemCollection().Subscribe([this, self](int32_t amount, Platform::Engine::Vector2 start) {
            if (self) {
                // Not awaited: flows of collections that come close together overlap, and
                // gemFlowCounter counts them.
                Platform::Async::Forget(PlayGemFlow(amount, start, UICancellationToken()));
            }
        });
    if (auto* button = BadgeButton.Get()) {
        // Weak, so that the button's subscription does not keep the handle alive. A tap after the
        // handle is gone does nothing.
        const std::weak_ptr<VaultCollectGemsUIHandle> weak = handle;
        *badgeClick_ = button->OnClick().Subscribe([weak] {
            if (const auto current = weak.lock(); current && current->VaultPopupController) {
                current->VaultPopupController->ShowVaultPopup(VaultAnalyticsUIContext::FlyBadge);
            }
        });
    }
}

Tarnwick::Common::Option<Platform::Tween::Tween> VaultCollectGemsUIRoot::CreateShowAnimation() {
    auto* badge = BadgeTransform.Get();
    if (badge == nullptr) {
        return {};
    }
    // The resting x is stored before the badge is moved, because CreateHideAnimation measures from
    // it. The show animation must therefore be created before the hide animation.
    badgeX_ = badge->AnchoredPosition().x;
    const Vector2 place = badge->AnchoredPosition();
    // Moved right away instead of by the tween, so the badge is already off its place before the
    // tween runs and slides back to the stored x.
    badge->SetAnchoredPosition(Vector2(badgeX_ + MoveInFromXOffset, place.y));
    return Platform::Tween::AnchorPosX(*badge, badgeX_, MoveInDurationSeconds)
        .SetEase(MoveInEase)
        .SetAutoKill(false);
}

Tarnwick::Common::Option<Platform::Tween::Tween> VaultCollectGemsUIRoot::CreateHideAnimation() {
    auto* badge = BadgeTransform.Get();
    if (badge == nullptr) {
        return {};
    }
    // Runs from wherever the badge is now to the offset from its stored resting x, even if the
    // show animation was cut short.
    return Platform::Tween::AnchorPosX(*badge, badgeX_ + MoveInFromXOffset, MoveOutDurationSeconds)
        .SetEase(MoveOutEase)
        .SetAutoKill(false);
}

// With no flow counted on entry this ends at once, so a collection must have been raised before it
// to keep the badge up.
Platform::Async::Task<> VaultCollectGemsUIRoot::Idle(Platform::Async::CancellationToken ct) {
    const Platform::Engine::ObjectRef<Platform::Engine::Component> self(this);
    // A loop, because a new collection can arrive during the pause. When one flow ends, the
    // counter goes from 1 to 0 and the pause starts; if a second flow makes it 1 again and is
    // still running afterwards, the badge waits for it and then pauses once more.
    while (gemFlowCounter > 0) {
        // The reference is tested first, so the wait ends on destruction without reading the
        // counter of a component that is gone.
        auto settled = Platform::Async::WaitUntil([this, self] { return !self || gemFlowCounter == 0; }, ct);
        co_await settled;
        ThrowIfDestroyed(self);
        auto lingering =
            Platform::Async::Delay(Platform::TimeSpan::FromSeconds(WaitDurationAfterLastGemInSeconds), ct);
        co_await lingering;
        ThrowIfDestroyed(self);
    }
}

Platform::Async::Task<> VaultCollectGemsUIRoot::PlayGemFlow(int32_t amount, Platform::Engine::Vector2 start,
                                                            Platform::Async::CancellationToken ct) {
    const Platform::Engine::ObjectRef<Platform::Engine::Component> self(this);
    // Counted before the first await, so Idle already sees a flow that is still waiting for its
    // gems to start.
    ++gemFlowCounter;
    struct Counted {
        const Platform::Engine::ObjectRef<Platform::Engine::Component>& self;
        int32_t& counter;
        // Runs on a normal end, a cancellation and an exception alike, so a flow that breaks off
        // does not hold Idle for good. After destruction the counter's memory belongs to a
        // component that is gone, so it is left alone.
        ~Counted() {
            if (self) {
                --counter;
            }
        }
    } counted{self, gemFlowCounter};
    auto entering = UIHandle()->OnEnterIdle();
    co_await entering;
    ThrowIfDestroyed(self);
    std::vector<Platform::Async::Task<>> gems;
    // The gems start one after another: with three of them the delays are 0, 1 and 2 times the
    // interval. An amount of zero or less starts none.
    for (int32_t index = 0; index < amount; ++index) {
        gems.push_back(
            PlaySingleGem(start, WaitDurationBetweenSingleGemsInSeconds * static_cast<float>(index), ct));
    }
    auto landing = Platform::Async::WhenAll(gems);
    // Waiting for the whole group keeps the flow counted until its last gem is done.
    co_await landing;
}

Platform::Async::Task<> VaultCollectGemsUIRoot::PlaySingleGem(Platform::Engine::Vector2 start, float delay,
                                                              Platform::Async::CancellationToken ct) {
    const Platform::Engine::ObjectRef<Platform::Engine::Component> self(this);
    Platform::Tween::Sequence sequence = Platform::Tween::Tweens::CreateSequence();
    // Held still while it is built and through the gem's delay; Play below starts it.
    sequence.Pause();
    auto* container = FlyingGemContainer.Get();
    auto* original = FlyingGemTemplate.Get();
    auto* target = FlyingGemTargetLocation.Get();
    // With one of the three missing the sequence stays empty, yet the code still goes on to
    // CountGem, so the number does not depend on the picture.
    if (container != nullptr && original != nullptr && target != nullptr) {
        Platform::Engine::GameObject* gem = Platform::Engine::Object::Instantiate(*original, container);
        gem->SetActive(true);
        auto* rect = gem->GetComponent<Platform::Ui::RectTransform>();
        auto* image = gem->GetComponent<Platform::Ui::Image>();
        if (rect != nullptr && image != nullptr) {
            Vector3 from;
            // The start comes in screen coordinates, while the gem and its target are placed in
            // world space.
            Platform::Ui::RectTransformUtility::ScreenPointToWorldPointInRectangle(*container, start, nullptr,
                                                                                   from);
            // Read once, before the delay: a gem does not follow a badge that moves later.
            const Vector3 to = target->Position();
            rect->SetPosition(from);
            // At zero scale the active copy stays unseen until its turn comes.
            rect->SetLocalScale(Vector3(0, 0, 0));
            // The tweens hold this reference instead of the pointer, so their steps do nothing
            // once the gem is destroyed.
            const Platform::Engine::ObjectRef<Platform::Ui::RectTransform> moving(rect);
            // Separate tweens with opposite easing bend the path into a curve: at half the flight
            // time x has covered a quarter of its way and y three quarters.
            sequence.Append(
                Platform::Tween::Tweens::To([moving] { return moving ? moving->Position().x : 0.0F; },
                                            [moving](float x) {
                                                if (moving) {
                                                    // The position is read afresh and only x replaced,
                                                    // because the y tween changes the same position
                                                    // during the flight.
                                                    const Vector3 at = moving->Position();
                                                    moving->SetPosition(Vector3(x, at.y, at.z));
                                                }
                                            },
                                            to.x, GemFlyDurationSeconds)
                    .SetEase(Platform::Tween::Ease::InQuad));
            sequence.Join(
                Platform::Tween::Tweens::To([moving] { return moving ? moving->Position().y : 0.0F; },
                                            [moving](float y) {
                                                if (moving) {
                                                    const Vector3 at = moving->Position();
                                                    moving->SetPosition(Vector3(at.x, y, at.z));
                                                }
                                            },
                                            to.y, GemFlyDurationSeconds)
                    .SetEase(Platform::Tween::Ease::OutQuad));
            // Joined to the flight, so the gem grows from zero while it moves.
            sequence.Join(Platform::Tween::Scale(*rect, GemFlyScale, GemScaleUpDurationSeconds));
            const std::shared_ptr<Audio::IAudioController> audio = UIHandle()->AudioController;
            // Appended behind the joined tweens, so the sound comes when the flight is over. It
            // captures the audio pointer alone and does not need the component.
            sequence.AppendCallback([audio] {
                if (audio) {
                    audio->PlaySound(Gameplay::SoundDefinitions::SoundType::ResourceBling, 1);
                }
            });
            // Fading and scaling run together after the landing. CountGem waits for the whole
            // sequence, so the number rises when the gem has faded.
            sequence.Append(Platform::Tween::Fade(*image, 0, GemDisappearDurationSeconds));
            sequence.Join(Platform::Tween::Scale(*rect, GemDisappearScale, GemDisappearDurationSeconds));
            // Binds the sequence to the gem, so that it ends when the gem is destroyed.
            sequence.SetLink(*gem);
        }
    }
    // The first gem of a flow has delay 0 and starts without a wait.
    if (delay > 0) {
        auto waiting = Platform::Async::Delay(Platform::TimeSpan::FromSeconds(delay), ct);
        co_await waiting;
        ThrowIfDestroyed(self);
    }
    sequence.Play();
    auto flight = Platform::Tween::ToTask(sequence, ct);
    co_await flight;
    ThrowIfDestroyed(self);
    // Counted per gem and not per collection, so 12 gems with 3 on their way show 13, 14 and 15 in
    // turn.
    CountGem();
}

void VaultCollectGemsUIRoot::CountGem() {
    ++displayedGemAmount;
    if (auto* label = GemAmountLabel.Get()) {
        label->SetText(Time::UI::NumberText::Invariant(displayedGemAmount));
    }
    if (auto* bubble = SpeechBubbleTransform.Get()) {
        // Finishes a punch that is still running. Otherwise the next one would take a half-punched
        // scale as its base and leave the bubble at the wrong size. The SetTarget below is what
        // lets this call find the tween.
        Platform::Tween::Tweens::Complete(bubble);
        Platform::Tween::PunchScale(
            *bubble, Vector3(SpeechBubblePunchPower, SpeechBubblePunchPower, SpeechBubblePunchPower),
            SpeechBubblePunchDurationSeconds)
            .SetTarget(bubble);
    }
}

void VaultCollectGemsUIRoot::OnDestroy() {
    // The handle may outlive this component, so its event must let go of the handler before the
    // base tears down.
    collectionSubscription_->Dispose();
    badgeClick_->Dispose();
    UIRootBase::OnDestroy();
}

}  // namespace Tarnwick::Quillmoor::Vault
