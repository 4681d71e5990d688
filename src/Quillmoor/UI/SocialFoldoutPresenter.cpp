/*
 * Drives a tray that opens and closes behind one button. A click on that button or a touch outside
 * the open tray leads to Toggle, which flips isExpanded, swaps the icon and starts a tween of
 * FoldoutValue. Each tween step calls ApplyLayout, which derives positions, tray height and
 * opacity from FoldoutValue. While the tray is open, a coroutine polls for an outside touch, and
 * toggleCTS holds the means to stop it. The dot depends on both isExpanded and the notification
 * controller, so a change in either refreshes it.
 */
#include "Quillmoor/UI/SocialFoldoutPresenter.h"

#include <utility>

#include "Platform/Async/Delay.h"
#include "Platform/Async/Forget.h"
#include "Platform/Async/OperationCanceledException.h"
#include "Platform/Di/Container.h"
#include "Platform/Di/SignalBus.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Input.h"
#include "Platform/Tween/Tweens.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/Canvas.h"
#include "Platform/Ui/CanvasGroup.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/RectTransformUtility.h"
#include "Quillmoor/Gameplay/IncentivizedInvites/IncentivizedInvitesAggregate.h"
#include "Quillmoor/ScriptedFlow/IScriptedFlowController.h"
#include "Quillmoor/Social/SocialButtonPresenter.h"
#include "Quillmoor/Teams/ITeamsConfig.h"
#include "Quillmoor/Teams/ITeamsController.h"
#include "Quillmoor/Teams/ITeamsFlowController.h"
#include "Quillmoor/Teams/ITeamsNotificationController.h"
#include "Quillmoor/UI/Common/NotificationPresenter.h"
#include "Quillmoor/UI/Core/UIController.h"
#include "Quillmoor/UI/TeamsButtonPresenter.h"

namespace Tarnwick::Quillmoor::UI {

namespace {

using Platform::Engine::Vector2;

// An unset transform counts as zero height, so ApplyLayout can add up heights without checking
// each button.
float Height(const Platform::Engine::ObjectRef<Platform::Ui::RectTransform>& rect) {
    const auto* transform = rect.Get();
    return transform != nullptr ? transform->GetRect().height : 0.0F;
}

void SetAnchoredY(Platform::Engine::ObjectRef<Platform::Ui::RectTransform>& rect, float y) {
    if (auto* transform = rect.Get()) {
        transform->SetAnchoredPosition(Vector2(transform->AnchoredPosition().x, y));
    }
}

void SetAlpha(Platform::Engine::ObjectRef<Platform::Ui::CanvasGroup>& group, float alpha) {
    if (auto* canvasGroup = group.Get()) {
        canvasGroup->SetAlpha(alpha);
    }
}

}  // namespace

void SocialFoldoutPresenter::Setup(
    Platform::Di::Container& container,
    std::shared_ptr<ScriptedFlow::IScriptedFlowController> scriptedFlowController,
    std::shared_ptr<Teams::ITeamsNotificationController> teamsNotificationController) {
    // The nested buttons receive their own dependencies through this presenter's injection.
    if (auto* social = SocialButtonPresenter.Get()) {
        container.Inject(*social);
    }
    if (auto* teams = TeamsButtonPresenter.Get()) {
        container.Inject(*teams);
    }
    scriptedFlowController_ =
        Tarnwick::Common::Option<std::shared_ptr<ScriptedFlow::IScriptedFlowController>>(
            std::move(scriptedFlowController));
    teamsNotificationController_ =
        Tarnwick::Common::Option<std::shared_ptr<Teams::ITeamsNotificationController>>(
            std::move(teamsNotificationController));
    // Dropping the old subscription first keeps a repeated Setup from leaving two live callbacks.
    // The loop runs at most once, and not at all for an empty option.
    pendingNotifications_->Dispose();
    for (const auto& controller : teamsNotificationController_) {
        *pendingNotifications_ =
            controller->HasPendingNotifications().Subscribe([this](const bool&) { RefreshNotification(); });
    }
}

void SocialFoldoutPresenter::UpdateVisuals() {
    RefreshNotification();
    if (auto* teams = TeamsButtonPresenter.Get()) {
        teams->UpdateVisuals();
    }
}

// Reads the controller's current value, so callers need not pass one. Opening the tray hides the
// dot, and closing it brings the dot back if news is still pending.
void SocialFoldoutPresenter::RefreshNotification() {
    const auto controller = teamsNotificationController_.GetOrElse(nullptr);
    const bool pending = controller && controller->HasPendingNotifications().Value();
    if (auto* dot = NotificationPresenter.Get()) {
        dot->SetNotificationActive(!isExpanded && pending);
    }
}

// With the default spacing 5 and padding 2, a teams height of 100 and a social height of 80, v = 1
// puts teams at y -2, social at -107 and the tray's top offset at 192. At v = 0 both buttons sit
// at -2, fully transparent, and the offset is 2.
void SocialFoldoutPresenter::ApplyLayout() {
    const float v = FoldoutValue;
    const float teamsHeight = Height(TeamsButtonTransform);
    const float socialHeight = Height(SocialButtonTransform);
    SetAnchoredY(TeamsButtonTransform, -FoldoutElementTopPadding);
    SetAnchoredY(SocialButtonTransform,
                 -(FoldoutElementTopPadding + (teamsHeight + FoldoutElementSpacing) * v));
    if (auto* tray = FoldoutTrayTransform.Get()) {
        tray->SetOffsetMax(
            Vector2(tray->OffsetMax().x,
                    FoldoutElementTopPadding + v * (teamsHeight + socialHeight + 2 * FoldoutElementSpacing)));
    }
    if (auto* background = FoldoutTrayBackgroundImage.Get()) {
        background->SetColor(Platform::Ui::Color(1, 1, 1, v));
    }
    SetAlpha(TeamsButtonUIGroup, v);
    SetAlpha(SocialButtonUIGroup, v);
}

// Cancelling ends the pending wait, and the reset makes a repeated call do nothing.
void SocialFoldoutPresenter::CancelOutsideTouchWatcher() {
    if (toggleCTS->has_value()) {
        (*toggleCTS)->Cancel();
        toggleCTS->reset();
    }
}

// The old watcher is stopped before the state flips, so at most one is ever waiting. isExpanded
// changes at once while FoldoutValue follows over the animation.
void SocialFoldoutPresenter::Toggle() {
    CancelOutsideTouchWatcher();
    isExpanded = !isExpanded;
    // Two live tweens would both write FoldoutValue, so the running one is killed where it stands
    // and the new one starts from the value it left.
    if (currentFoldoutTween->IsValid()) {
        currentFoldoutTween->Kill(false);
    }
    *currentFoldoutTween = Platform::Tween::Tweens::To([this] { return FoldoutValue; },
                                                       [this](float value) {
                                                           FoldoutValue = value;
                                                           ApplyLayout();
                                                       },
                                                       isExpanded ? 1.0F : 0.0F, FoldoutAnimationDuration)
                               .SetTarget(this)
                               .SetLink(GetGameObject());
    if (auto* icon = FoldoutButtonIcon.Get()) {
        icon->SetSprite(isExpanded ? CloseFoldoutIconSprite : OpenFoldoutIconSprite);
    }
    RefreshNotification();
    // Only an open tray needs a watcher. The linked source also cancels it when this component is
    // destroyed.
    if (isExpanded) {
        toggleCTS->emplace(Platform::Async::CancellationTokenSource::CreateLinkedTokenSource(
            GetCancellationTokenOnDestroy()));
        Platform::Async::Forget(WatchOutsideTouch((*toggleCTS)->Token()));
    }
}

// Polled by the watcher. A running scripted flow suppresses the answer, so touches made during it
// do not close the tray.
bool SocialFoldoutPresenter::IsTouchBeganOutsideTray() const {
    if (const auto* flows = scriptedFlowController_.GetOrElse(nullptr).get();
        flows != nullptr && flows->IsRunningFlow()) {
        return false;
    }
    // The first touch as it begins; without touches (the desktop) the mouse's press stands in for it.
    Platform::Engine::Vector2 position;
    if (Platform::Engine::Input::TouchCount() >= 1) {
        const auto touch = Platform::Engine::Input::GetTouch(0);
        if (touch.phase != Platform::Engine::TouchPhase::Began) {
            return false;
        }
        position = touch.position;
    } else if (Platform::Engine::Input::GetMouseButtonDown(0)) {
        position = Platform::Engine::Input::MousePosition();
    } else {
        return false;
    }
    // Without a tray rectangle every new press counts as outside.
    const auto* tray = FoldoutTrayTransform.Get();
    if (tray == nullptr) {
        return true;
    }
    // The hit test needs the camera the root canvas is drawn with; with no canvas found it gets
    // null.
    auto* canvas = GetComponentInParent<Platform::Ui::Canvas>(true);
    const Platform::Ui::Camera* camera = canvas != nullptr ? canvas->RootCanvas().EventCamera() : nullptr;
    return !Platform::Ui::RectTransformUtility::RectangleContainsScreenPoint(*tray, position, camera);
}

// Serves for one closing only: the next opening starts a new watcher. Cancellation leaves quietly
// without toggling. When Toggle runs from here, it cancels this watcher's own source, which is
// harmless because the wait has already finished.
Platform::Async::Task<> SocialFoldoutPresenter::WatchOutsideTouch(Platform::Async::CancellationToken ct) {
    try {
        co_await Platform::Async::WaitUntil([this] { return IsTouchBeganOutsideTray(); }, ct);
    } catch (const Platform::Async::OperationCanceledException&) {
        co_return;
    }
    Toggle();
}

// Forces the closed layout without animation, whatever value the fields were saved with.
void SocialFoldoutPresenter::Awake() {
    FoldoutValue = 0;
    ApplyLayout();
    if (auto* button = FoldoutButton.Get()) {
        *toggleClicked_ = button->OnClick().Subscribe([this] { Toggle(); });
    }
}

// The callbacks and the watcher capture this, so they are released here.
void SocialFoldoutPresenter::OnDestroy() {
    toggleClicked_->Dispose();
    pendingNotifications_->Dispose();
    CancelOutsideTouchWatcher();
}

}  // namespace Tarnwick::Quillmoor::UI
