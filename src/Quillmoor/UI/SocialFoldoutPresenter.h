/*
 * Declares a fold-out tray component whose look follows from two values: isExpanded, the state it
 * is heading for, and FoldoutValue, how far the animation has come. The object references are
 * filled from outside, and the code checks them before use, so a partly wired tray still runs.
 * Injection supplies the optional services, Awake hooks up the button, and OnDestroy undoes both
 * kinds of subscription.
 */
#pragma once

#include <memory>
#include <optional>

#include "Common/Option/Option.h"
#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/CancellationTokenSource.h"
#include "Platform/Async/Task.h"
#include "Platform/Core/Subscription.h"
#include "Platform/Di/Inject.h"
#include "Platform/Di/InjectMethod.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/ObjectRef.h"
#include "Platform/Engine/RuntimeOnly.h"
#include "Platform/Tween/Tween.h"
#include "Platform/Ui/Sprite.h"

class NotificationPresenter;

namespace Platform::Di {
class Container;
}
namespace Platform::Ui {
class Button;
class CanvasGroup;
class Image;
class RectTransform;
}  // namespace Platform::Ui
namespace Tarnwick::Quillmoor::ScriptedFlow {
class IScriptedFlowController;
}
namespace Tarnwick::Quillmoor::Social {
class SocialButtonPresenter;
}
namespace Tarnwick::Quillmoor::Teams {
class ITeamsNotificationController;
}

namespace Tarnwick::Quillmoor::UI {

class TeamsButtonPresenter;

// With teams on, the social and teams buttons sit in a tray behind one toggle: the tray grows upwards and
// fades in, closes on a touch outside it, and the toggle carries a dot while closed with team news pending.
class SocialFoldoutPresenter : public Platform::Engine::Component {
public:
    // The qualified type is needed because the member carries the class's own name and hides it
    // inside this class.
    Platform::Engine::ObjectRef<UI::TeamsButtonPresenter> TeamsButtonPresenter;
    Platform::Engine::ObjectRef<Social::SocialButtonPresenter> SocialButtonPresenter;
    Platform::Engine::ObjectRef<Platform::Ui::Button> FoldoutButton;
    Platform::Engine::ObjectRef<Platform::Ui::Image> FoldoutButtonIcon;
    // Shown while the tray is closed, since it pictures what a click will do;
    // CloseFoldoutIconSprite is its counterpart while open.
    Platform::Ui::SpritePtr OpenFoldoutIconSprite;
    Platform::Ui::SpritePtr CloseFoldoutIconSprite;
    // Serves twice: its top edge is moved by the animation, and its rectangle decides what counts
    // as an outside touch.
    Platform::Engine::ObjectRef<Platform::Ui::RectTransform> FoldoutTrayTransform;
    Platform::Engine::ObjectRef<Platform::Ui::Image> FoldoutTrayBackgroundImage;
    Platform::Engine::ObjectRef<::NotificationPresenter> NotificationPresenter;
    // Its height is read again at each layout step, so a resized button is picked up by the next
    // one.
    Platform::Engine::ObjectRef<Platform::Ui::RectTransform> TeamsButtonTransform;
    Platform::Engine::ObjectRef<Platform::Ui::CanvasGroup> TeamsButtonUIGroup;
    Platform::Engine::ObjectRef<Platform::Ui::RectTransform> SocialButtonTransform;
    Platform::Engine::ObjectRef<Platform::Ui::CanvasGroup> SocialButtonUIGroup;

    // Counts once in the social button's offset and twice in the tray's full height.
    float FoldoutElementSpacing = 5;
    // Also the tray's top offset when fully closed.
    float FoldoutElementTopPadding = 2;
    // Seconds.
    float FoldoutAnimationDuration = 0.3F;

    // 0 closed, 1 open.
    float FoldoutValue = 0;
    // Flips at the start of an animation, not at its end, so it can be true while FoldoutValue is
    // still 0.
    bool isExpanded = false;

    // Both services may be absent: without a scripted flow controller outside touches always
    // count, and without a notification controller the dot stays off.
    void Setup(Platform::Di::Container& container,
               std::shared_ptr<ScriptedFlow::IScriptedFlowController> scriptedFlowController,
               std::shared_ptr<Teams::ITeamsNotificationController> teamsNotificationController);
    using InjectMethod =
        Platform::Di::InjectMethod<&SocialFoldoutPresenter::Setup, Platform::Di::Container,
                                   Platform::Di::Optional<ScriptedFlow::IScriptedFlowController>,
                                   Platform::Di::Optional<Teams::ITeamsNotificationController>>;

    // Refreshes the dot and the teams button; the tray's layout is left alone.
    void UpdateVisuals();
    // True from the moment opening starts and false as soon as closing starts, while the tray may
    // still be fading.
    [[nodiscard]] bool IsCoveringGameBoardArea() const { return isExpanded; }
    // Opens a closed tray, closes an open one, from wherever its animation stands.
    void Toggle();
    // Places the buttons and the tray for `FoldoutValue`.
    void ApplyLayout();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void RefreshNotification();
    void CancelOutsideTouchWatcher();
    Platform::Async::Task<> WatchOutsideTouch(Platform::Async::CancellationToken ct);
    [[nodiscard]] bool IsTouchBeganOutsideTray() const;

    Tarnwick::Common::Option<std::shared_ptr<ScriptedFlow::IScriptedFlowController>> scriptedFlowController_;
    Tarnwick::Common::Option<std::shared_ptr<Teams::ITeamsNotificationController>>
        teamsNotificationController_;
    // Kept so that Toggle can kill a running animation before it starts another.
    Platform::Engine::RuntimeOnly<Platform::Tween::Tween> currentFoldoutTween;
    // Has a value from an opening until the next Toggle or the destruction of the component.
    Platform::Engine::RuntimeOnly<std::optional<Platform::Async::CancellationTokenSource>> toggleCTS;
    Platform::Engine::RuntimeOnly<Platform::Subscription> pendingNotifications_;
    Platform::Engine::RuntimeOnly<Platform::Subscription> toggleClicked_;
};

}  // namespace Tarnwick::Quillmoor::UI
