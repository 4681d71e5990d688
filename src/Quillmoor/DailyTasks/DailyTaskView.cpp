/*
 * Fills the popup whenever it is enabled and undoes its outside effects when it is disabled.
 * Enabling settles whether the daily container holds a card or the countdown, picks the container
 * to show, then sets the resource header; disabling ends the header's stay in front and restores
 * the default. Event elements come in through AddElementFromTemplate, and their presenters decide
 * what the header shows at the next enabling.
 */
#include "Quillmoor/DailyTasks/DailyTaskView.h"

#include <algorithm>
#include <string>
#include <utility>

#include "Platform/Async/Forget.h"
#include "Platform/Di/Container.h"
#include "Platform/Di/SignalBus.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/Transform.h"
#include "Quillmoor/DailyTasks/DailyTaskPresenter.h"
#include "Quillmoor/DailyTasks/DailyTaskViewProxy.h"
#include "Quillmoor/DailyTasks/OutOfDailysPresenter.h"
#include "Quillmoor/Events/IEventMetaPresenter.h"
#include "Quillmoor/Gameplay/Characters/CharacterAggregate.h"
#include "Quillmoor/Gameplay/Tasks/DailyTasks/IDailyTaskAggregate.h"
#include "Quillmoor/Gameplay/Tasks/ITaskManager.h"
#include "Quillmoor/Gameplay/Tasks/ITaskSettingsAggregate.h"
#include "Quillmoor/Items/IItemSettingsAggregate.h"
#include "Quillmoor/PlayerLevel/IPlayerLevelFlowController.h"
#include "Quillmoor/Time/ITimeController.h"
#include "Quillmoor/UI/Common/SpriteCatalog.h"
#include "Quillmoor/UI/Core/AndroidBackButton/IAndroidBackButtonController.h"
#include "Quillmoor/UI/Core/IUIRootController.h"
#include "Quillmoor/UI/Core/UIController.h"
#include "Quillmoor/UI/ResourceHeader/ResourceHeaderMediator.h"
#include "Quillmoor/UI/ResourceHeaderPresenter.h"
#include "Quillmoor/UIBlock/IUIBlockController.h"

namespace Tarnwick::Quillmoor::DailyTasks {

namespace {

template <class T>
T* FirstUnder(Platform::Engine::Transform& parent) {
    for (int index = 0; index < parent.ChildCount(); ++index) {
        if (auto* found = parent.GetChild(index)->GetGameObject().GetComponent<T>()) {
            return found;
        }
    }
    return nullptr;
}

}  // namespace

void DailyTaskView::Setup(std::shared_ptr<AndroidBackButton::IAndroidBackButtonController> backButton,
                          std::shared_ptr<Gameplay::Tasks::DailyTasks::IDailyTaskAggregate> dailies,
                          Platform::Di::Container& injector,
                          std::shared_ptr<Quillmoor::UI::ResourceHeaderPresenter> header,
                          std::shared_ptr<Tarnwick::Time::ITimeController> clock) {
    androidBackButtonController = std::move(backButton);
    dailyTaskAggregate = std::move(dailies);
    // Held as a plain pointer, not owned: the container has to outlive this view. The other four
    // may be null, as InjectMethod marks them optional.
    container = &injector;
    resourceHeader = std::move(header);
    timeController = std::move(clock);
}

void DailyTaskView::OnEnable() {
    // registered_ keeps adds and removes paired: a view enabled before Setup has added nothing, so
    // OnDisable removes nothing.
    if (androidBackButtonController && !registered_) {
        androidBackButtonController->AddBackButtonHandler(*this);
        registered_ = true;
    }
    UpdateDailyTaskViews();
    UpdateContainersActivity();
    if (resourceHeader) {
        Platform::Async::Forget(resourceHeader->PresentResources(HeaderToDisplay()));
        // A fresh source for each opening, since a completed one cannot be used again. It is
        // stored so that OnDisable can end the header's wait.
        auto closed = std::make_shared<Platform::Async::TaskCompletionSource<>>();
        *closed_ = closed;
        resourceHeader->BringResourceHeaderInFront(closed->GetTask());
    }
}

void DailyTaskView::OnDisable() {
    if (androidBackButtonController && registered_) {
        androidBackButtonController->RemoveBackButtonHandler(*this);
        registered_ = false;
    }
    // The exchange empties the field, so a source is completed once; without a header at opening
    // it is already null.
    if (const auto closed = std::exchange(*closed_, nullptr)) {
        closed->TrySetResult();
    }
    if (resourceHeader) {
        Platform::Async::Forget(
            resourceHeader->PresentResources(Quillmoor::UI::ResourceHeaderMediator::DefaultHeaderConfig));
    }
}

void DailyTaskView::UpdateDailyTaskViews() {
    if (!DailyTaskContainer) {
        return;
    }
    // Runs first because it decides presenterForActiveModel, on which the choice between card and
    // countdown rests.
    SetPresenterForActiveModel();
    auto* outOfDailies = FirstUnder<OutOfDailysPresenter>(*DailyTaskContainer);
    if (presenterForActiveModel) {
        if (outOfDailies != nullptr) {
            Platform::Engine::Object::DestroyImmediate(&outOfDailies->GetGameObject());
        }
        return;
    }
    if (outOfDailies == nullptr && outOfDailtyTasksTemplate) {
        auto* element =
            Platform::Engine::Object::Instantiate(*outOfDailtyTasksTemplate, &*DailyTaskContainer);
        element->SetName(OutOfDailysPresenter::InstanceName);
        element->SetActive(true);
        outOfDailies = element->GetComponent<OutOfDailysPresenter>();
    }
    if (outOfDailies != nullptr) {
        outOfDailies->Set(timeController);
    }
}

// An existing card is reused; a new one needs both an active model and a template. A leftover card
// without a model is still found here, then destroyed below.
void DailyTaskView::SetPresenterForActiveModel() {
    const auto active =
        dailyTaskAggregate ? dailyTaskAggregate->GetActiveModel().GetOrElse(nullptr) : nullptr;
    auto* card = FirstUnder<DailyTaskPresenter>(*DailyTaskContainer);
    if (card == nullptr && active && dailyTaskCardTemplate) {
        auto* instance = Platform::Engine::Object::Instantiate(*dailyTaskCardTemplate, &*DailyTaskContainer);
        instance->SetName(DailyTaskPresenter::InstanceName);
        instance->SetActive(true);
        card = instance->GetComponent<DailyTaskPresenter>();
    }
    presenterForActiveModel = card;
    if (card == nullptr) {
        return;
    }
    if (container != nullptr) {
        container->Inject(*card);
    }
    // The null test comes first, so Setup is never given a null model.
    if (!active || !card->Setup(active)) {
        // A chain without a current task shows the countdown.
        presenterForActiveModel = nullptr;
        Platform::Engine::Object::DestroyImmediate(&card->GetGameObject());
    }
}

OutOfDailysPresenter* DailyTaskView::OutOfDailies() const {
    return DailyTaskContainer ? FirstUnder<OutOfDailysPresenter>(*DailyTaskContainer) : nullptr;
}

// Counts children, active or not: 0 shows the daily container, 1 or more the events. A missing
// events container counts as 0. AddElementFromTemplate does not call this, so an element added to
// an open popup needs a call to switch the containers.
void DailyTaskView::UpdateContainersActivity() {
    const int elements = EventsContainer ? EventsContainer->ChildCount() : 0;
    if (DailyTaskContainer) {
        DailyTaskContainer->GetGameObject().SetActive(elements == 0);
    }
    if (EventsContainer) {
        EventsContainer->GetGameObject().SetActive(elements > 0);
    }
}

Platform::Engine::GameObject& DailyTaskView::AddElementFromTemplate(
    const Platform::Engine::GameObject& elementTemplate) {
    auto* element = Platform::Engine::Object::Instantiate(elementTemplate, EventsContainer.Get());
    element->SetName(elementTemplate.Name());
    // The newest stands first: adding A, then B gives the children B, A, while eventMetaPresenters
    // keeps A, B.
    element->GetTransform().SetAsFirstSibling();
    if (auto* presenter = element->GetComponent<Events::IEventMetaPresenter>()) {
        RegisterEventMetaPresenter(*presenter);
    }
    return *element;
}

// Not owned: a presenter has to be uninstalled before it is destroyed, as HeaderToDisplay
// dereferences each entry.
void DailyTaskView::RegisterEventMetaPresenter(Events::IEventMetaPresenter& presenter) {
    eventMetaPresenters.push_back(&presenter);
}

// Removes every entry for this presenter, also a doubled one; an unknown presenter changes
// nothing. The element itself stays in the container.
void DailyTaskView::UninstallResource(const Events::IEventMetaPresenter& presenter) {
    std::erase(eventMetaPresenters, &presenter);
}

// Merges the overrides in registration order, keeping the first of equal ids: {a, b} and {b, c}
// give a, b, c. A presenter without an override adds nothing, and an empty result falls back to
// the default.
std::vector<std::string> DailyTaskView::HeaderToDisplay() const {
    std::vector<std::string> ids;
    for (const auto* presenter : eventMetaPresenters) {
        for (const std::string& id :
             presenter->GetResourceHeaderOverride().value_or(std::vector<std::string>{})) {
            if (std::find(ids.begin(), ids.end(), id) == ids.end()) {
                ids.push_back(id);
            }
        }
    }
    return ids.empty() ? Quillmoor::UI::ResourceHeaderMediator::DefaultHeaderConfig : ids;
}

// Same way out as the close button; the clean-up is left to OnDisable.
void DailyTaskView::HandleAndroidBackButtonPressed() {
    GetGameObject().SetActive(false);
}

}  // namespace Tarnwick::Quillmoor::DailyTasks
