/*
 * Animates the splash and passes progress and text on to its widgets. Awake sets the starting
 * values and builds two paused sequences from the wired parts; Show and Hide each play one of them
 * through Play. The parts must therefore be wired before Awake runs, since the builders read them
 * only then. A part that is not set simply has no tween in the sequences.
 */
#include "Quillmoor/SplashScreen/SplashScreenBehaviour.h"

#include <utility>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Tween/TransformTweens.h"
#include "Platform/Tween/TweenTask.h"
#include "Platform/Tween/Tweens.h"
#include "Platform/Tween/UiTweens.h"
#include "Platform/Ui/CanvasGroup.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/Text.h"
#include "Quillmoor/SplashScreen/LoadingBarView.h"

namespace Tarnwick::Quillmoor {

namespace {

using Platform::Tween::Ease;

// The length of each tween, and the unit for their start times. kShowSeconds (2 * 0.3 + 0.1 = 0.7)
// and kHideSeconds (2 * 0.3 = 0.6) are written out separately in the header, so a change here has
// to be carried over there.
constexpr float kStep = 0.3F;
constexpr float kDropDistance = 2000;

// Moves the transform down by the drop distance now and returns the tween that brings it back.
Platform::Tween::Tween RiseToPlace(Platform::Engine::Transform& transform) {
    // The original position is kept because it is the tween's target: a part at y = 280 jumps to
    // -1720 and then rises back to 280.
    auto place = transform.LocalPosition();
    auto below = place;
    below.y -= kDropDistance;
    transform.SetLocalPosition(below);
    return Platform::Tween::MoveLocalY(transform, place.y, kStep).SetEase(Ease::OutBack);
}

}  // namespace

void SplashScreenBehaviour::Awake() {
    SetProgress(0);
    SetInfoText("");
    BuildShowSequence();
    BuildHideSequence();
}

// The background fades in from 0 to 0.3 s, the logo rises from 0.3 to 0.6 s and the loading group
// from 0.4 to 0.7 s. Building has a visible effect at once: the background turns transparent and
// the other two parts drop, ready for the entry.
void SplashScreenBehaviour::BuildShowSequence() {
    auto sequence = Platform::Tween::Tweens::CreateSequence();
    sequence.Pause();
    if (auto* background = backgroundContainer_.Get()) {
        // Read before the alpha is zeroed, so the fade ends at the value the scene gave it.
        const float sceneAlpha = background->Alpha();
        background->SetAlpha(0);
        sequence.Insert(0, Platform::Tween::Fade(*background, sceneAlpha, kStep).SetEase(Ease::Linear));
    }
    if (auto* logo = logo_.Get()) {
        sequence.Insert(kStep, RiseToPlace(logo->GetGameObject().GetTransform()));
    }
    if (auto* loading = loadingContainer_.Get()) {
        sequence.Insert(kStep + 0.1F, RiseToPlace(loading->GetGameObject().GetTransform()));
    }
    *showSequence_ = sequence;
}

// Runs the loading group out first, from 0 to 0.3 s, then fades the background and shrinks the
// logo together from 0.3 to 0.6 s. The group's target is an absolute local y of -2000, not a
// distance from where it stands.
void SplashScreenBehaviour::BuildHideSequence() {
    auto sequence = Platform::Tween::Tweens::CreateSequence();
    sequence.Pause();
    if (auto* loading = loadingContainer_.Get()) {
        sequence.Insert(
            0, Platform::Tween::MoveLocalY(loading->GetGameObject().GetTransform(), -kDropDistance, kStep)
                   .SetEase(Ease::InQuint));
    }
    if (auto* background = backgroundContainer_.Get()) {
        sequence.Insert(kStep, Platform::Tween::Fade(*background, 0, kStep).SetEase(Ease::Linear));
    }
    if (auto* logo = logo_.Get()) {
        sequence.Insert(
            kStep,
            Platform::Tween::Scale(logo->GetGameObject().GetTransform(), 0.0F, kStep).SetEase(Ease::InBack));
    }
    *hideSequence_ = sequence;
}

Platform::Async::Task<> SplashScreenBehaviour::Show(Platform::Async::CancellationToken ct) {
    return Play(*showSequence_, std::move(ct));
}

Platform::Async::Task<> SplashScreenBehaviour::Hide(Platform::Async::CancellationToken ct) {
    return Play(*hideSequence_, std::move(ct));
}

// Not a coroutine: the sequence starts during this call, before the caller awaits the returned
// task. With no sequence built, the task is already complete and the caller carries on at once.
Platform::Async::Task<> SplashScreenBehaviour::Play(
    Tarnwick::Common::Option<Platform::Tween::Sequence> sequence, Platform::Async::CancellationToken ct) {
    return sequence.Match(
        [&ct](const Platform::Tween::Sequence& playing) {
            // A local copy, because the option hands the sequence over as const.
            auto tween = playing;
            tween.Play();
            return Platform::Tween::ToTask(tween, ct,
                                           Platform::Tween::TweenCancelBehaviour::KillAndCancelAwait);
        },
        [] { return Platform::Async::Task<>::CompletedTask(); });
}

void SplashScreenBehaviour::SetProgress(float progress) {
    if (auto* bar = loadingBarView_.Get()) {
        bar->SetProgress(progress);
    }
}

void SplashScreenBehaviour::SetInfoText(std::string text) {
    if (auto* label = infoTextComponent_.Get()) {
        label->SetText(std::move(text));
    }
}

void SplashScreenBehaviour::SetLoadingBarView(LoadingBarView* view) {
    loadingBarView_ = view;
}

void SplashScreenBehaviour::SetInfoTextComponent(Platform::Ui::Text* text) {
    infoTextComponent_ = text;
}

void SplashScreenBehaviour::SetBackgroundContainer(Platform::Ui::CanvasGroup* group) {
    backgroundContainer_ = group;
}

void SplashScreenBehaviour::SetLogo(Platform::Ui::Image* logo) {
    logo_ = logo;
}

void SplashScreenBehaviour::SetLoadingContainer(Platform::Ui::CanvasGroup* group) {
    loadingContainer_ = group;
}

LoadingBarView* SplashScreenBehaviour::GetLoadingBarView() const {
    return loadingBarView_.Get();
}

Platform::Ui::Text* SplashScreenBehaviour::InfoTextComponent() const {
    return infoTextComponent_.Get();
}

}  // namespace Tarnwick::Quillmoor
