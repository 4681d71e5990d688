/*
 * Runs the full-screen collection in two phases. Init fills in the texts, hides the bar and the
 * material and subscribes to the tap signal; Idle then pops the material up, waits for one tap and
 * runs CollectAnimation alongside the hint's fade-out. The handle supplies the item and both
 * amounts. Objects can vanish while a coroutine is suspended, so references are checked again
 * after waits, and a widget that is not set is skipped along with its step.
 */
#include "Quillmoor/CreatorMaterial/UI/CreatorMaterialCollectionUIRoot.h"
#include <utility>

#include "Platform/Async/Forget.h"
#include "Platform/Async/OperationCanceledException.h"
#include "Platform/Async/WhenAll.h"
#include "Platform/Di/Container.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Screen.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Localization/LocalizationParamsManager.h"
#include "Platform/Tween/Sequence.h"
#include "Platform/Tween/TransformTweens.h"
#include "Platform/Tween/TweenTask.h"
#include "Platform/Tween/Tweens.h"
#include "Platform/Tween/UiTweens.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/CanvasGroup.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/Text.h"
#include "Quillmoor/GameSave/IGameSaveController.h"
#include "Quillmoor/Gameplay/PlayerStateAggregate.h"
#include "Quillmoor/Gameplay/Settings/InfoTextSettings.h"
#include "Quillmoor/Items/IItemAggregate.h"
#include "Quillmoor/Items/IItemSettingsAggregate.h"
#include "Quillmoor/Items/IItemsController.h"
#include "Quillmoor/Items/ItemInfo.h"
#include "Quillmoor/Localization/LocalizationAggregate.h"
#include "Quillmoor/PlayerResources/UI/SimpleResourcePresenter.h"

namespace Tarnwick::Quillmoor::CreatorMaterial {

namespace {

using Platform::Async::CancellationToken;
using Platform::Async::Task;
using Platform::Engine::Vector3;

void ThrowIfCancelled(const CancellationToken& ct) {
    if (ct.IsCancellationRequested()) {
        throw Platform::Async::OperationCanceledException();
    }
}

}  // namespace

void CreatorMaterialCollectionUIRoot::Init() {
    auto& handle = *UIHandle();
    // The bar belongs to this screen, so it gets its dependencies here, before CollectAnimation
    // loads an item into it. With the container gone, the injection is skipped.
    if (auto* bar = ItemInfoPresenter.Get(); bar != nullptr && handle.Container()) {
        handle.Container()->Inject(*bar);
    }
    if (auto* parameters = LocalizationParameters.Get()) {
        parameters->SetParameterValue(CreatorMaterialNameParameterId, handle.CreatorMaterialLocalizedName(),
                                      false);
    }
    if (auto* hint = TapToContinueText.Get()) {
        hint->SetAlpha(0);
    }
    if (auto* bar = ItemInfoPresenter.Get()) {
        bar->GetGameObject().SetActive(false);
    }
    if (auto* material = ResourcePresenter.Get()) {
        // Hidden until Idle shows it at zero scale; otherwise it could be seen at full size before
        // the pop.
        material->GetGameObject().SetActive(false);
        material->LoadResource(handle.CreatorMaterialId(), handle.CreatorCurrencyAmount());
    }
    *readySubscription_ = handle.OnReadyToShowTapMessage().Subscribe([this] { FadeInTapHint(); });
    // The controller may have given the signal before this screen was up.
    if (handle.IsReadyToShowTapMessage()) {
        FadeInTapHint();
    }
}

void CreatorMaterialCollectionUIRoot::FadeInTapHint() {
    if (auto* hint = TapToContinueText.Get()) {
        auto fade = Platform::Tween::Fade(*hint, 1, HintFadeSeconds);
        fade.SetLink(hint->GetGameObject());
        // Init cannot wait for the fade, so it runs detached, bound to the screen's cancellation
        // token.
        Platform::Async::Forget(Platform::Tween::ToTask(fade, UICancellationToken()));
    }
}

Task<> CreatorMaterialCollectionUIRoot::Idle(CancellationToken ct) {
    const Platform::Engine::ObjectRef<Platform::Engine::Component> self(this);
    if (auto* material = ResourcePresenter.Get()) {
        auto& transform = material->GetTransform();
        // The scale has to be read before it is zeroed, because it is the value the pop ends on.
        const Vector3 scale = transform.LocalScale();
        material->GetGameObject().SetActive(true);
        transform.SetLocalScale(Vector3::Zero());
        auto intro =
            Platform::Tween::Scale(transform, scale, IntroSeconds).SetEase(Platform::Tween::Ease::OutBack);
        intro.SetLink(material->GetGameObject());
        auto introDone = Platform::Tween::ToTask(intro, ct);
        co_await introDone;
    }
    ThrowIfDestroyed(self);
    // Taps during the intro were not listened to: only one after it counts.
    if (auto* button = FullScreenButton.Get()) {
        // A tap is taken whether or not the hint has appeared; without a button the collection
        // starts straight away.
        auto tapped = button->OnClickAsync(ct);
        co_await tapped;
    }
    ThrowIfDestroyed(self);
    auto collect = CollectAnimation(ct);
    // Already complete, so WhenAll has a second task to wait for even when there is no hint.
    Task<> hintOut = Task<>::CompletedTask();
    if (auto* hint = TapToContinueText.Get()) {
        auto fade = Platform::Tween::Fade(*hint, 0, HintFadeSeconds);
        fade.SetLink(hint->GetGameObject());
        hintOut = Platform::Tween::ToTask(fade, ct);
    }
    auto both = Platform::Async::WhenAll(collect, hintOut);
    co_await both;
    // CollectAnimation can return without throwing, so a cancellation during it still has to end
    // Idle as cancelled, not as finished.
    ThrowIfCancelled(ct);
}

Task<> CreatorMaterialCollectionUIRoot::CollectAnimation(CancellationToken ct) {
    const auto handle = UIHandle();
    auto* bar = ItemInfoPresenter.Get();
    // Without a bar or a target item there is nowhere to fly to, and Idle then waits for the
    // hint's fade alone.
    if (bar == nullptr || handle->SelectedItem() == nullptr) {
        co_return;
    }
    // The raw pointer is not used past the first wait; later steps go through this reference,
    // which tells whether the bar still exists.
    const Platform::Engine::ObjectRef<Items::ItemInfo> barRef(bar);
    bar->LoadItemInfo(handle->SelectedItem());
    // The gain is already stored, so the header is set back to the balance before it, where the
    // final count starts.
    bar->SetHeaderCreatorCurrencyAmount(handle->InitialCreatorCurrencyAmount());
    bar->GetGameObject().SetActive(true);
    if (auto* rect = bar->GetGameObject().GetComponent<Platform::Ui::RectTransform>()) {
        const float rest = rect->AnchoredPosition().x;
        // Starts one screen width to the left of the resting place: with a rest of 40 and a width
        // of 1080, x runs from -1040 to 40 while y stays.
        rect->SetAnchoredPosition(
            {rest - static_cast<float>(Platform::Engine::Screen::Width()), rect->AnchoredPosition().y});
        auto slide = Platform::Tween::AnchorPosX(*rect, rest, BarSlideSeconds)
                         .SetEase(Platform::Tween::Ease::OutCubic);
        slide.SetLink(bar->GetGameObject());
        auto slid = Platform::Tween::ToTask(slide, ct);
        co_await slid;
    }
    ThrowIfCancelled(ct);
    auto* material = ResourcePresenter.Get();
    auto* target = barRef ? barRef->CreatorCurrencyResourceTextTransform() : nullptr;
    if (material != nullptr && target != nullptr) {
        auto& transform = material->GetTransform();
        auto sequence = Platform::Tween::Tweens::CreateSequence();
        sequence.Append(Platform::Tween::Move(transform, target->Position(), FlySeconds));
        // Joined to the move, not appended, so both share the same half second and the material
        // reaches zero size as it arrives.
        sequence.Join(Platform::Tween::Scale(transform, 0.0F, FlySeconds));
        sequence.SetLink(material->GetGameObject());
        auto flown = Platform::Tween::ToTask(sequence, ct);
        co_await flown;
    }
    ThrowIfCancelled(ct);
    if (auto* shown = barRef.Get()) {
        // With 10 held before and 5 gained, the header counts from 10 to 15.
        auto count = shown->SetHeaderCreatorCurrencyAmountAsync(
            handle->InitialCreatorCurrencyAmount(),
            handle->InitialCreatorCurrencyAmount() + handle->CreatorCurrencyAmount(), CountSeconds, ct);
        co_await count;
    }
}

}  // namespace Tarnwick::Quillmoor::CreatorMaterial
