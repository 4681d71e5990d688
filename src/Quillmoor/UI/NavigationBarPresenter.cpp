/*
 * Decides which buttons of the navigation bar show and passes the details on to the presenters of
 * the single buttons. Setup injects their dependencies and stores the teams controller. After
 * that, visibility comes either from separate booleans through UpdateVisuals or from flags through
 * SetState; both write to the same objects, so the later call wins. The two share ShowSocial,
 * which picks one of two social widgets by asking the teams controller. Unset references are
 * skipped throughout, so a bar may lack some of its buttons.
 */
#include "Quillmoor/UI/NavigationBarPresenter.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "Platform/Di/Container.h"
#include "Platform/Di/SignalBus.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Ui/Button.h"
#include "Quillmoor/DailyTasks/IDailyTaskController.h"
#include "Quillmoor/Gameplay/IncentivizedInvites/IncentivizedInvitesAggregate.h"
#include "Quillmoor/Gameplay/Tasks/DailyTasks/DailyTaskConfig.h"
#include "Quillmoor/Gameplay/Tasks/DailyTasks/IDailyTaskAggregate.h"
#include "Quillmoor/Gameplay/Tasks/UI/TasksButtonPresenter.h"
#include "Quillmoor/Gifts/GiftHolderPresenter.h"
#include "Quillmoor/ScriptedFlow/IScriptedFlowController.h"
#include "Quillmoor/Shop/UI/ShopButtonPresenter.h"
#include "Quillmoor/Social/SocialButtonPresenter.h"
#include "Quillmoor/Teams/ITeamsController.h"
#include "Quillmoor/Teams/ITeamsNotificationController.h"
#include "Quillmoor/UI/Core/UIController.h"
#include "Quillmoor/UI/EventButtonPresenter.h"
#include "Quillmoor/UI/InfoManager.h"
#include "Quillmoor/UI/ShopAndPlayButtonPresenter.h"
#include "Quillmoor/UI/SocialFoldoutPresenter.h"

namespace Tarnwick::Quillmoor::UI {

namespace {

// Injects the script behind a scene reference and passes over an unset one, so Setup works on a
// partly filled bar.
template <class T>
void InjectIfSet(Platform::Di::Container& container, Platform::Engine::ObjectRef<T>& reference) {
    if (T* script = reference.Get()) {
        container.Inject(*script);
    }
}

template <class T>
void SetActive(Platform::Engine::ObjectRef<T>& reference, bool active) {
    if (T* script = reference.Get()) {
        script->GetGameObject().SetActive(active);
    }
}

}  // namespace

void NavigationBarPresenter::Setup(Platform::Di::Container& container,
                                   std::shared_ptr<Teams::ITeamsController> teamsController) {
    InjectIfSet(container, ShopAndPlayButtonPresenter);
    InjectIfSet(container, EventButtonPresenter);
    InjectIfSet(container, SocialButtonPresenter);
    InjectIfSet(container, SocialFoldoutPresenter);
    InjectIfSet(container, tasksButtonPresenter);
    // The option is filled even when the pointer passed in is null, which is why TeamsOn tests the
    // pointer as well.
    teamsController_ =
        Tarnwick::Common::Option<std::shared_ptr<Teams::ITeamsController>>(std::move(teamsController));
}

// Asks the controller on each call, so a feature that is switched later takes effect at the next
// visual update. Before Setup has stored a controller the answer is false.
bool NavigationBarPresenter::TeamsOn() const {
    const auto controller = teamsController_.GetOrElse(nullptr);
    return controller && controller->IsFeatureEnabled();
}

Gameplay::Tasks::UI::TasksButtonPresenter* NavigationBarPresenter::TasksButtonPresenter() const {
    return tasksButtonPresenter.Get();
}

// Both widgets are set on each call, so at most one of them is on and a change of the teams
// feature swaps them cleanly. The foldout is refreshed whenever teams are on, even if it has just
// been hidden.
void NavigationBarPresenter::ShowSocial(bool isVisible) {
    const bool teamsOn = TeamsOn();
    SetActive(SocialButtonPresenter, isVisible && !teamsOn);
    SetActive(SocialFoldoutPresenter, isVisible && teamsOn);
    if (teamsOn) {
        if (auto* foldout = SocialFoldoutPresenter.Get()) {
            foldout->UpdateVisuals();
        }
    }
}

// In the town the event, gift, social and task buttons are off whatever their own arguments say;
// the shared shop and play slot receives the town flag and decides for itself.
void NavigationBarPresenter::UpdateVisuals(bool isInMetaScreen, bool isPlayButtonVisible,
                                           bool isShopButtonVisible, bool isEventButtonVisible,
                                           bool isSocialButtonVisible, int32_t giftCount,
                                           bool isTaskButtonVisible) {
    const bool town = isInMetaScreen;
    if (auto* slot = ShopAndPlayButtonPresenter.Get()) {
        slot->UpdateVisuals(town, isPlayButtonVisible, isShopButtonVisible);
    }
    if (auto* events = EventButtonPresenter.Get()) {
        events->UpdateVisuals(isEventButtonVisible && !town);
    }
    if (auto* gifts = GiftHolderPresenter.Get()) {
        gifts->SetActive(!town);
        // The count is passed on in the town too, so it is current when the holder shows again.
        gifts->SetGiftsCount(giftCount);
    }
    ShowSocial(isSocialButtonVisible && !town);
    SetActive(tasksButtonPresenter, isTaskButtonVisible && !town);
}

// Merger is 62, or 2 + 4 + 8 + 16 + 32, so it turns on events, gifts, social and tasks here. The
// shop and play slot gets the whole value, not a single flag. Unlike UpdateVisuals this knows no
// town rule and leaves the gift count as it was.
void NavigationBarPresenter::SetState(NavigationBarButtonsState state) {
    using State = NavigationBarButtonsState;
    if (auto* slot = ShopAndPlayButtonPresenter.Get()) {
        slot->UpdateVisuals(state);
    }
    if (auto* events = EventButtonPresenter.Get()) {
        events->UpdateVisuals(HasFlag(state, State::Events));
    }
    SetGiftHolderVisibility(HasFlag(state, State::GiftHolder));
    ShowSocial(HasFlag(state, State::Social));
    SetActive(tasksButtonPresenter, HasFlag(state, State::Task));
}

void NavigationBarPresenter::SetGiftHolderVisibility(bool isVisible) {
    if (auto* gifts = GiftHolderPresenter.Get()) {
        gifts->SetActive(isVisible);
    }
}

void NavigationBarPresenter::SetPlayButtonVisibility(bool isVisible) {
    if (auto* slot = ShopAndPlayButtonPresenter.Get()) {
        slot->SetPlayButtonVisibility(isVisible);
    }
}

// The foldout alone is asked; a bar without one never reports that it covers the board.
bool NavigationBarPresenter::IsCoveringGameBoardArea() const {
    const auto* foldout = SocialFoldoutPresenter.Get();
    return foldout != nullptr && foldout->IsCoveringGameBoardArea();
}

// Unset parts read as false or 0 instead of being left out, so the keys are the same for each bar.
// MainScreenDump parses this text again, so it must stay valid JSON.
std::string NavigationBarPresenter::DumpState() const {
    nlohmann::ordered_json dump;
    const auto shown = [](const Platform::Engine::Component* component) {
        return component != nullptr && component->GetGameObject().ActiveInHierarchy();
    };
    const auto* slot = ShopAndPlayButtonPresenter.Get();
    // The slot is tested first, since its button may be read only when the slot exists.
    dump["PlayButton"] = slot != nullptr && shown(slot->PlayButton.Get());
    dump["ShopButton"] = slot != nullptr && shown(slot->ShopButton.Get());
    const auto* events = EventButtonPresenter.Get();
    dump["EventButton"] = shown(events);
    dump["GiftHolder"] = shown(GiftHolderPresenter.Get());
    dump["SocialButton"] = shown(SocialButtonPresenter.Get());
    const auto* foldout = SocialFoldoutPresenter.Get();
    dump["SocialFoldout"] = shown(foldout);
    dump["TasksButton"] = shown(tasksButtonPresenter.Get());
    // Reads the lock's own flag and not the hierarchy, so a locked event is reported even while
    // its button is hidden.
    dump["eventLocked"] = events != nullptr && events->LockedSceneObject.Get() != nullptr &&
                          events->LockedSceneObject->ActiveSelf();
    dump["eventUnlockLevel"] = events != nullptr ? events->UnlockLevel() : 0;
    // The JSON library turns a list of pairs that each start with a string into an object, so this
    // becomes an object with two keys.
    dump["foldout"] = {{"expanded", foldout != nullptr && foldout->isExpanded},
                       {"value", foldout != nullptr ? foldout->FoldoutValue : 0.0F}};
    return dump.dump();
}

}  // namespace Tarnwick::Quillmoor::UI
