/*
 * Drives the events button from injected services, each of which may be absent. Setup stores them
 * and calls PostSetup, which renews the signal subscriptions, fills the level label and sets the
 * first visible state. From then on count signals feed the two notification widgets, level-ups
 * announce the opening of daily tasks, and UpdateVisuals decides whether a click does anything.
 * The handlers capture this component, so OnDestroy has to drop them.
 */
#include "Quillmoor/UI/EventButtonPresenter.h"

#include <string>
#include <utility>

#include "Platform/Di/SignalBus.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/Text.h"
#include "Quillmoor/DailyTasks/IDailyTaskController.h"
#include "Quillmoor/Gameplay/PromptTutorial/ITutorial.h"
#include "Quillmoor/Gameplay/Signals/DailyTaskNotificationUpdateSignal.h"
#include "Quillmoor/Gameplay/Signals/EventTaskNotificationUpdateSignal.h"
#include "Quillmoor/Gameplay/Signals/PlaySoundSignal.h"
#include "Quillmoor/Gameplay/Tasks/DailyTasks/DailyTaskConfig.h"
#include "Quillmoor/Gameplay/Tasks/DailyTasks/IDailyTaskAggregate.h"
#include "Quillmoor/Gameplay/Tasks/OnDailyTasksUnlockedSignal.h"
#include "Quillmoor/PlayerLevel/PlayerLevelUpSignal.h"
#include "Quillmoor/UI/Common/NotificationWithCountPresenter.h"
#include "Quillmoor/UI/Core/UIController.h"
#include "Quillmoor/UI/InfoManager.h"

namespace Tarnwick::Quillmoor::UI {

namespace {

// The loops over these options dereference the service without a null check, so they rely on a
// null pointer giving an empty option.
template <class T>
Tarnwick::Common::Option<std::shared_ptr<T>> OptionOf(std::shared_ptr<T> value) {
    return Tarnwick::Common::Option<std::shared_ptr<T>>(std::move(value));
}

// The handler keeps a reference to the ObjectRef itself, so that field must outlive the
// subscription; here both belong to the same component. Looking the widget up on each signal lets
// one that is gone be skipped.
template <class Signal>
Platform::Subscription CountInto(Platform::Di::SignalBus& bus,
                                 Platform::Engine::ObjectRef<NotificationWithCountPresenter>& presenter) {
    // A context without the signal (a bare test context) simply has nothing to count.
    if (!bus.IsSignalDeclared<Signal>()) {
        return {};
    }
    return bus.Subscribe<Signal>([&presenter](const Signal& signal) {
        if (auto* dot = presenter.Get()) {
            dot->SetNotificationCount(signal.CompleteCount());
        }
    });
}

}  // namespace

void EventButtonPresenter::Setup(
    std::shared_ptr<Gameplay::Tasks::DailyTasks::IDailyTaskAggregate> dailyTaskAggregate,
    std::shared_ptr<Platform::Di::SignalBus> signalBus, std::shared_ptr<UIController> uiController,
    std::shared_ptr<Gameplay::Tasks::DailyTasks::DailyTaskConfig> dailyTaskConfig,
    std::shared_ptr<DailyTasks::IDailyTaskController> dailyTaskController,
    std::shared_ptr<Gameplay::PromptTutorial::ITutorial> tutorial) {
    dailyTaskAggregate_ = OptionOf(std::move(dailyTaskAggregate));
    signalBus_ = OptionOf(std::move(signalBus));
    uiController_ = OptionOf(std::move(uiController));
    dailyTaskConfig_ = OptionOf(std::move(dailyTaskConfig));
    dailyTaskController_ = OptionOf(std::move(dailyTaskController));
    tutorial_ = std::move(tutorial);
    PostSetup();
}

// Without a configuration the result is 13, the default.
int32_t EventButtonPresenter::UnlockLevel() const {
    const auto config = dailyTaskConfig_.GetOrElse(nullptr);
    return config ? config->UnlockLevel : DefaultUnlockLevel;
}

void EventButtonPresenter::PostSetup() {
    auto& subscriptions = *subscriptions_;
    // Drops the earlier subscriptions before new ones are made, so running Setup again does not
    // deliver each signal twice.
    subscriptions = Subscriptions{};
    for (const auto& bus : signalBus_) {
        if (bus->IsSignalDeclared<PlayerLevel::PlayerLevelUpSignal>()) {
            subscriptions.levelUp =
                bus->Subscribe<PlayerLevel::PlayerLevelUpSignal>([this] { OnPlayerLevelUp(); });
        }
        subscriptions.dailyCount = CountInto<Gameplay::Signals::DailyTaskNotificationUpdateSignal>(
            *bus, DailyTaskNotificationCountPresenter);
        subscriptions.eventCount = CountInto<Gameplay::Signals::EventTaskNotificationUpdateSignal>(
            *bus, EventNotificationCountPresenter);
    }
    if (auto* label = UnlockLevelText.Get()) {
        label->SetText(std::to_string(UnlockLevel()));
    }
    // Starts hidden, whatever the scene had; only OnPlayerLevelUp turns it on.
    if (auto* marker = NewThingsNotificationObject.Get()) {
        marker->SetActive(false);
    }
    const auto* tutorial = tutorial_.get();
    // A missing tutorial counts as not running, so the button shows. The tutorial is asked only
    // here; later changes have to come through UpdateVisuals.
    UpdateVisuals(tutorial == nullptr || !tutorial->InTutorialAtAll());
}

void EventButtonPresenter::UpdateVisuals(bool isVisible) {
    // Returns before touching the lock or the listeners; the next visible update rebuilds both.
    if (!isVisible) {
        GetGameObject().SetActive(false);
        return;
    }
    GetGameObject().SetActive(true);
    const auto aggregate = dailyTaskAggregate_.GetOrElse(nullptr);
    // Without an aggregate the button counts as locked.
    const bool locked = !(aggregate && aggregate->IsDailyTasksUnlocked());
    if (auto* lock = LockedSceneObject.Get()) {
        lock->SetActive(locked);
    }
    auto* button = Button.Get();
    if (button == nullptr) {
        return;
    }
    // Cleared on every visible update, so repeated calls leave one listener and a click queues one
    // popup. A locked button ends up with none. Listeners added elsewhere to this button's click
    // event are removed too.
    button->OnClick().RemoveAllListeners();
    if (!locked) {
        button->OnClick().AddListener([this] { OnClicked(); });
    }
}

void EventButtonPresenter::OnClicked() {
    for (const auto& ui : uiController_) {
        ui->QuePopup(EventsPopupName);
    }
    // Opening the events counts as having seen the new content.
    if (auto* marker = NewThingsNotificationObject.Get()) {
        marker->SetActive(false);
    }
}

// Acts only when the aggregate reports the unlock level; other level-ups change nothing. It does
// not call UpdateVisuals itself, so the lock and the click listener stay as they are until that
// runs.
void EventButtonPresenter::OnPlayerLevelUp() {
    const auto aggregate = dailyTaskAggregate_.GetOrElse(nullptr);
    const auto controller = dailyTaskController_.GetOrElse(nullptr);
    if (!aggregate || !controller || !aggregate->IsAtDailyTaskUnlockLevel()) {
        return;
    }
    // Comes before the signals, so their listeners find the task models already updated.
    controller->UpdateModels();
    if (auto* marker = NewThingsNotificationObject.Get()) {
        marker->SetActive(true);
    }
    for (const auto& bus : signalBus_) {
        bus->TryFire(Gameplay::Tasks::OnDailyTasksUnlockedSignal{});
        bus->TryFire(
            Gameplay::Signals::PlaySoundSignal(Gameplay::SoundDefinitions::SoundType::FeatureUnlock));
    }
    // The manager may not exist at this moment, in which case the navigation bar is left alone.
    if (auto* info = InfoManager::instance) {
        info->UpdateNavigationBarVisuals();
    }
}

void EventButtonPresenter::OnDestroy() {
    *subscriptions_ = Subscriptions{};
    // The button may have been destroyed before this component, so it is looked up once more.
    if (auto* button = Button.Get()) {
        button->OnClick().RemoveAllListeners();
    }
}

}  // namespace Tarnwick::Quillmoor::UI
