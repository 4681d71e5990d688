/*
 * Builds the show and hide tweens of a screen, prepares its canvas and turns taps into awaitable
 * tasks for the UIRootBase template, whose members forward here. During Present the tweens are
 * built and paused first, then the canvas is set up, and PlayRootAnimation later runs one tween
 * for Show and the other for Hide. The tap waits serve a screen's Idle between those two. The
 * functions keep no state between calls: the objects they work on come in as arguments, and a
 * required one that is null raises std::logic_error.
 */
#include "Quillmoor/UI/Core/UIRootBase.h"

#include <functional>
#include <stdexcept>

#include "Platform/Async/CancellationTokenSource.h"
#include "Platform/Async/Delay.h"
#include "Platform/Async/WhenAny.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Vector2.h"
#include "Platform/Tween/Ease.h"
#include "Platform/Tween/Sequence.h"
#include "Platform/Tween/Tweens.h"
#include "Platform/Tween/UiTweens.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/Canvas.h"
#include "Platform/Ui/CanvasGroup.h"
#include "Platform/Ui/CanvasScaler.h"
#include "Platform/Ui/PointerClickTrigger.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/UiFactory.h"

namespace Tarnwick::UI::detail {

namespace {

using Platform::Tween::Ease;
using Platform::Tween::Tween;
using Tarnwick::Common::Option;

// Distances are in canvas units and times in seconds. The two design values become the scaler's
// reference resolution in PrepareRootCanvas.
constexpr float ShowDistance = 500.0F;
constexpr float ShowMoveSeconds = 0.3F;
constexpr float HideDistance = 250.0F;
constexpr float FadeSeconds = 0.15F;
constexpr float DesignWidth = 1080.0F;
constexpr float DesignHeight = 1920.0F;

// Both default animations move the panel by its anchored position, so a Content without a
// RectTransform is refused here instead of being dereferenced as null.
Platform::Ui::RectTransform& RectOf(Platform::Ui::CanvasGroup& group) {
    auto* rect = group.GetRectTransform();
    if (rect == nullptr) {
        throw std::logic_error("A screen's Content needs a RectTransform");
    }
    return *rect;
}

}  // namespace

// The panel rises into its resting place: with rest at y = 0 it starts at -500 and reaches 0 after
// 0.3 s, with OutBack carrying it slightly past before it settles. Both fades are joined to the
// move and end at 0.15 s, so the screen is fully opaque halfway through. Show waits a frame before
// playing this, and without the zero alphas the finished screen would be visible during that
// frame.
Option<Tween> CreateDefaultShowAnimation(Platform::Ui::CanvasGroup* content,
                                         Platform::Ui::CanvasGroup* background) {
    if (content == nullptr || background == nullptr) {
        throw std::logic_error("The default show animation needs Content and Background");
    }
    // Transparent from here on, not only once the tween starts.
    content->SetAlpha(0);
    background->SetAlpha(0);
    Platform::Tween::Sequence sequence = Platform::Tween::Tweens::CreateSequence();
    sequence
        .Append(Platform::Tween::AnchorPosY(RectOf(*content), -ShowDistance, ShowMoveSeconds)
                    .From(true)
                    .SetEase(Ease::OutBack))
        .Join(Platform::Tween::Fade(*content, 1, FadeSeconds).SetEase(Ease::InQuad))
        .Join(Platform::Tween::Fade(*background, 1, FadeSeconds).SetEase(Ease::InQuad));
    return Tween(sequence);
}

// The move is relative to where the panel stands: from y = 40 it sinks to 40 - 250 = -210. Move
// and fades share FadeSeconds, so the whole sequence lasts 0.15 s.
Option<Tween> CreateDefaultHideAnimation(Platform::Ui::CanvasGroup* content,
                                         Platform::Ui::CanvasGroup* background) {
    if (content == nullptr || background == nullptr) {
        throw std::logic_error("The default hide animation needs Content and Background");
    }
    Platform::Tween::Sequence sequence = Platform::Tween::Tweens::CreateSequence();
    sequence
        .Append(Platform::Tween::AnchorPosY(RectOf(*content), -HideDistance, FadeSeconds)
                    .SetRelative()
                    .SetEase(Ease::InQuad))
        .Join(Platform::Tween::Fade(*content, 0, FadeSeconds).SetEase(Ease::InQuad))
        .Join(Platform::Tween::Fade(*background, 0, FadeSeconds).SetEase(Ease::InQuad));
    return Tween(sequence);
}

// An empty option becomes a default Tween and ends the phase at once, before the token is looked
// at, so a screen without animations is not cancelled here. The arguments are held by value, so
// the loop needs no member of the root while it waits.
Platform::Async::Task<> PlayRootAnimation(Option<Tween> animation, Platform::Async::CancellationToken ct) {
    Tween tween = animation.GetOrElse(Tween());
    if (!tween.IsActive()) {
        co_return;
    }
    // The exception passes through Show or Hide into Present, which then stops without reporting
    // its next phase.
    if (ct.IsCancellationRequested()) {
        tween.Kill();
        throw Platform::Async::OperationCanceledException();
    }
    tween.Play();
    // The token is looked at once per frame: cancelling kills the tween and the phase goes on.
    while (tween.IsActive() && !tween.IsComplete()) {
        co_await Platform::Async::NextFrame(Platform::Async::FramePhase::Update);
        if (ct.IsCancellationRequested()) {
            // Returning normally lets Present carry on to its next phase with the token already
            // cancelled.
            tween.Kill();
            co_return;
        }
    }
}

void PrepareRootCanvas(Platform::Engine::Component& root, int layerIndex) {
    Platform::Engine::GameObject& object = root.GetGameObject();
    (void)object.GetOrAddComponent<Platform::Ui::RectTransform>();
    // A scaler already on the object keeps its own settings. A new one follows the width alone
    // (match 0): a 1440 pixel wide screen scales by 1440 / 1080, about 1.33, whatever its height.
    if (object.GetComponent<Platform::Ui::CanvasScaler>() == nullptr) {
        auto& scaler = object.AddComponent<Platform::Ui::CanvasScaler>();
        scaler.SetUiScaleMode(Platform::Ui::CanvasScaler::ScaleMode::ScaleWithScreenSize);
        scaler.SetReferenceResolution(Platform::Engine::Vector2(DesignWidth, DesignHeight));
        scaler.SetMatchWidthOrHeight(0);
    }
    // Set on every call, so a canvas that came with the template takes this showing's layer too.
    object.GetOrAddComponent<Platform::Ui::Canvas>().SetSortingOrder(layerIndex);
    // A screen of the start may come before any other canvas: its taps need the event system too.
    Platform::Ui::UiFactory::EnsureEventSystem();
}

Platform::Async::Task<> NextBackgroundClick(Platform::Ui::CanvasGroup* background,
                                            Platform::Async::CancellationToken ct) {
    if (background == nullptr) {
        throw std::logic_error("A background tap needs the screen's Background");
    }
    // Not a coroutine: a missing Background throws at the call itself. The trigger is added once
    // and reused by later waits.
    return background->GetGameObject()
        .GetOrAddComponent<Platform::Ui::PointerClickTrigger>()
        .OnPointerClickAsync(ct);
}

Platform::Async::Task<> NextCloseOrBackgroundClick(Platform::Ui::Button* close,
                                                   Platform::Ui::CanvasGroup* background,
                                                   Platform::Async::CancellationToken ct) {
    if (close == nullptr) {
        throw std::logic_error("A closing screen needs its CloseButton");
    }
    // Linked to ct, so cancelling the caller's token ends both waits, while cancelling idle leaves
    // the caller's token alone.
    Platform::Async::CancellationTokenSource idle =
        Platform::Async::CancellationTokenSource::CreateLinkedTokenSource(ct);
    co_await Platform::Async::WhenAny(close->OnClickAsync(idle.Token()),
                                      NextBackgroundClick(background, idle.Token()));
    // Ends the wait that lost; otherwise it would go on listening for a tap after this task is
    // done.
    idle.Cancel();
    // If ct is cancelled by now the wait ends as cancelled, even if a tap came first.
    ct.ThrowIfCancellationRequested();
}

namespace {

// 0 for `first`, 1 for `second`, 2 for Background.
Platform::Async::Task<int> NextOfTwoButtonsOrBackgroundClick(Platform::Ui::Button& first,
                                                             Platform::Ui::Button& second,
                                                             Platform::Ui::CanvasGroup* background,
                                                             Platform::Async::CancellationToken ct) {
    Platform::Async::CancellationTokenSource idle =
        Platform::Async::CancellationTokenSource::CreateLinkedTokenSource(ct);
    // The result is the position in this argument list, and NextConfirmOrDismissClick relies on
    // it, so the order must stay.
    const int ended =
        co_await Platform::Async::WhenAny(first.OnClickAsync(idle.Token()), second.OnClickAsync(idle.Token()),
                                          NextBackgroundClick(background, idle.Token()));
    idle.Cancel();
    co_return ended;
}

}  // namespace

Platform::Async::Task<> NextOkCloseOrBackgroundClick(Platform::Ui::Button* ok, Platform::Ui::Button* close,
                                                     Platform::Ui::CanvasGroup* background,
                                                     Platform::Async::CancellationToken ct) {
    if (ok == nullptr || close == nullptr) {
        throw std::logic_error("A message screen needs its OK and close buttons");
    }
    // The index is dropped because all three taps mean the same here: close the message.
    co_await NextOfTwoButtonsOrBackgroundClick(*ok, *close, background, std::move(ct));
}

Platform::Async::Task<bool> NextConfirmOrDismissClick(Platform::Engine::Component& root,
                                                      Platform::Ui::Button* confirm,
                                                      Platform::Ui::Button* dismiss,
                                                      Platform::Ui::CanvasGroup* background,
                                                      Platform::Async::CancellationToken ct) {
    if (confirm == nullptr || dismiss == nullptr) {
        throw std::logic_error("A screen with a choice needs its confirm and dismiss buttons");
    }
    // Taken before the wait, since root may be destroyed during it and the plain reference could
    // not tell.
    const Platform::Engine::ObjectRef<Platform::Engine::Component> self(&root);
    const int ended =
        co_await NextOfTwoButtonsOrBackgroundClick(*confirm, *dismiss, background, std::move(ct));
    // Checked before the index is used, so a wait that ended along with its screen is never
    // reported as a choice.
    if (!self) {
        throw Platform::Async::OperationCanceledException();
    }
    // Only index 0, the confirm button, gives true; dismiss (1) and Background (2) both give
    // false.
    co_return ended == 0;
}

// Lets the template header wait a frame without including the delay header itself.
Platform::Async::Task<> NextUpdate() {
    return Platform::Async::NextFrame(Platform::Async::FramePhase::Update);
}

}  // namespace Tarnwick::UI::detail
