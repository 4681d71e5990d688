/*
 * Animates a panel that shows either a task half or an item half, and injects both halves from the
 * container. SetActiveInfo is the way in: it records the wanted state, finishes a running
 * animation, then builds a sequence that moves out, swaps the content and moves back. The panel's
 * transform is the key under which the sequence is found again, both by the next call and by
 * OnDestroy. Callbacks hold object references that they look up when they run, so a panel that has
 * gone is skipped.
 */
#include "Quillmoor/UI/InfoPresenter.h"

#include <memory>
#include <utility>

#include "Platform/Di/Container.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Tween/AnimationCurve.h"
#include "Platform/Tween/Sequence.h"
#include "Platform/Tween/Tweens.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/RectTransform.h"
#include "Quillmoor/Board/Controls.h"
#include "Quillmoor/Conversation/IDialogue.h"
// What the two halves are injected with.
#include "Quillmoor/Gameplay/Characters/CharacterAggregate.h"
#include "Quillmoor/Gameplay/PlayerStateAggregate.h"
#include "Quillmoor/Gameplay/Settings/InfoTextSettings.h"
#include "Quillmoor/Gameplay/Tasks/ITaskController.h"
#include "Quillmoor/Gameplay/Tasks/TaskAggregate.h"
#include "Quillmoor/Gameplay/Tasks/TaskChainAggregate.h"
#include "Quillmoor/Items/IItemAggregate.h"
#include "Quillmoor/Items/IItemSettingsAggregate.h"
#include "Quillmoor/Items/IItemsController.h"
#include "Quillmoor/Items/ItemInfo.h"
#include "Quillmoor/Localization/LocalizationAggregate.h"
#include "Quillmoor/UI/Core/UIController.h"
#include "Quillmoor/UI/InfoManager.h"
#include "Quillmoor/UI/InfoTaskCardPresenter.h"
#include "Quillmoor/VisualProgression/TaskCard.h"

namespace Tarnwick::Quillmoor::UI {

namespace {

using Platform::Engine::Vector3;
using Platform::Tween::AnimationCurve;
using Platform::Tween::Tween;
using Platform::Tween::Tweens;

// A move between two local positions, eased by the main screen's curve when it has one.
Tween MoveBetween(Platform::Engine::Transform& panel, Vector3 from, Vector3 to, float seconds,
                  const AnimationCurve* curve) {
    const Platform::Engine::ObjectRef<Platform::Engine::Transform> target(&panel);
    // The tween drives a shared fraction from 0 to 1, not the position itself. Halfway between y 0
    // and y -2 the setter writes y -1. The fraction is not clamped here, so an easing curve that
    // rises above 1 carries the panel past its end point.
    auto progress = std::make_shared<float>(0.0F);
    Tween move = Tweens::To([progress] { return *progress; },
                            [progress, target, from, to](float t) {
                                *progress = t;
                                if (auto* transform = target.Get()) {
                                    transform->SetLocalPosition(from + (to - from) * t);
                                }
                            },
                            1.0F, seconds);
    if (curve != nullptr && curve->Length() > 0) {
        move.SetEase(*curve);
    }
    return move;
}

// Returns a pointer into the current InfoManager, not a copy. Null means there is no manager, and
// MoveBetween then leaves the tween's own easing in place.
const AnimationCurve* Curve(AnimationCurve InfoManager::*member) {
    const auto* info = InfoManager::instance;
    return info != nullptr ? &(info->*member) : nullptr;
}

}  // namespace

void InfoPresenter::Setup(Platform::Di::Container& container,
                          std::shared_ptr<Conversation::IDialogue> dialogue) {
    // May be null, in which case SetActiveInfo is never held back.
    dialogue_ = std::move(dialogue);
    if (auto* task = TaskPresenter.Get()) {
        container.Inject(*task);
        // The info bar's card ticks its marks on the same object.
        if (auto* card = task->GetComponent<VisualProgression::TaskCard>()) {
            container.Inject(*card);
        }
    }
    if (auto* item = ItemPresenter.Get()) {
        container.Inject(*item);
    }
}

Platform::Ui::RectTransform* InfoPresenter::RectTransform() const {
    return GetGameObject().GetComponent<Platform::Ui::RectTransform>();
}

Vector3 InfoPresenter::InfoPanelDefaultPosition() {
    // A zero vector stands for "not taken yet", so a panel that rests at the origin is read again
    // on each call.
    if (infoPanelDefaultPosition_ == Vector3()) {
        infoPanelDefaultPosition_ = GetTransform().LocalPosition();
    }
    return infoPanelDefaultPosition_;
}

void InfoPresenter::SetButtonsInteractable(bool interactable) {
    // The argument takes in inactive children, since one half is normally hidden: the half about
    // to appear must be blocked as well.
    for (auto* button : GetGameObject().GetComponentsInChildren<Platform::Ui::Button>(true)) {
        button->SetInteractable(interactable);
    }
}

void InfoPresenter::OnDestroy() {
    Tweens::Kill(&GetTransform());
}

void InfoPresenter::SetActiveInfo(const std::string& newState, std::function<void()> updateInfoContent) {
    // Leaves before state is touched, so the refused change is not recorded and its content
    // callback is not run.
    if (dialogue_ && dialogue_->ShowsInstruction()) {
        return;
    }
    // The first call finds state empty, so it counts as a change and slides.
    const bool changed = newState != state;
    // Set before the animation starts: state names the kind being moved to, not the one still on
    // screen.
    state = newState;
    const Platform::Engine::ObjectRef<InfoPresenter> self(this);
    auto contentStep = [self, newState, update = std::move(updateInfoContent)] {
        // The content is filled before the halves are switched, so the one that appears already
        // holds its new data. The callback also runs when the panel itself is gone.
        if (update) {
            update();
        }
        auto* panel = self.Get();
        if (panel == nullptr) {
            return;
        }
        // Each half is compared with the captured state, so one that is neither "item" nor "task"
        // hides both.
        if (auto* task = panel->TaskPresenter.Get()) {
            task->GetGameObject().SetActive(newState == TaskState);
        }
        if (auto* item = panel->ItemPresenter.Get()) {
            item->GetGameObject().SetActive(newState == ItemState);
        }
    };

    auto& panel = GetTransform();
    // Has to come before the rest position is read and before the buttons are blocked: the earlier
    // sequence may be mid-move, and its completion handler switches the buttons on again.
    Tweens::Complete(&panel);
    const Vector3 rest = InfoPanelDefaultPosition();
    const float unit = Board::Controls::WorldUnit;
    const Vector3 away =
        changed ? rest + Vector3(0, -SwapDistance * unit, 0) : rest + Vector3(BumpDistance * unit, 0, 0);
    // Seconds count one way: a change takes 0.15 out and 0.15 back, 0.3 in all, and a bump 0.16.
    const float seconds = changed ? SwapSeconds : BumpSeconds;
    const AnimationCurve* first =
        Curve(changed ? &InfoManager::taskToItemCurve : &InfoManager::itemToItemCurve1st);
    const AnimationCurve* second =
        Curve(changed ? &InfoManager::taskToItemCurve : &InfoManager::itemToItemCurve2nd);
    if (changed) {
        SetButtonsInteractable(false);
    }
    const Platform::Engine::ObjectRef<Platform::Engine::Transform> target(&panel);
    auto putBack = [target, rest] {
        if (auto* transform = target.Get()) {
            transform->SetLocalPosition(rest);
        }
    };
    auto sequence = Tweens::CreateSequence();
    sequence.Append(MoveBetween(panel, rest, away, seconds, first));
    sequence.AppendCallback([putBack, contentStep] {
        // The content is updated with the panel at its rest position. The way back still starts
        // from the far point, because MoveBetween works from fixed end points and not from where
        // the panel stands.
        putBack();
        contentStep();
    });
    sequence.Append(MoveBetween(panel, away, rest, seconds, second));
    // Ends on the exact rest position, whatever value the easing curve finishes on.
    sequence.OnComplete([self, putBack, changed] {
        if (changed) {
            if (auto* presenter = self.Get()) {
                presenter->SetButtonsInteractable(true);
            }
        }
        putBack();
    });
    // Without this target neither the Complete above nor the Kill in OnDestroy would find the
    // sequence.
    sequence.SetTarget(&panel);
    sequence.SetLink(GetGameObject());
}

}  // namespace Tarnwick::Quillmoor::UI
