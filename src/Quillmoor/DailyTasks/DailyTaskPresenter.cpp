/*
 * Draws the card of the running daily chain and plays its completion animations. Setup comes in
 * two steps: the first stores the services and registers the card with its proxy, the second gives
 * it a chain and paints it. UpdateVisuals repaints everything from the aggregate and can run again
 * at any time, so its helpers first undo what an earlier call left. The button only fires a
 * signal; the animations are started from outside through PartTaskCompleted and
 * DailyTaskCompleted. The latter destroys the card midway, so the code after that point works on
 * local copies.
 */
#include "Quillmoor/DailyTasks/DailyTaskPresenter.h"

#include <algorithm>
#include <array>
#include <exception>
#include <utility>

#include "Common/Logging/TWDebug.h"
#include "Platform/Async/Delay.h"
#include "Platform/Async/Forget.h"
#include "Platform/Core/DateTime.h"
#include "Platform/Di/SignalBus.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Localization/Localize.h"
#include "Platform/Tween/Ease.h"
#include "Platform/Tween/TransformTweens.h"
#include "Platform/Tween/TweenTask.h"
#include "Platform/Tween/UiTweens.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/Color.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/Slider.h"
#include "Platform/Ui/Text.h"
#include "Quillmoor/DailyTasks/DailyTaskRewardUIHandle.h"
#include "Quillmoor/DailyTasks/DailyTaskRewardUIRoot.h"
#include "Quillmoor/DailyTasks/DailyTaskRewardView.h"
#include "Quillmoor/DailyTasks/DailyTaskViewProxy.h"
#include "Quillmoor/Gameplay/Characters/CharacterAggregate.h"
#include "Quillmoor/Gameplay/Data/ItemData.h"
#include "Quillmoor/Gameplay/Signals/PlaySoundSignal.h"
#include "Quillmoor/Gameplay/Tasks/DailyTaskCompleteButtonPressSignal.h"
#include "Quillmoor/Gameplay/Tasks/DailyTasks/IDailyTaskAggregate.h"
#include "Quillmoor/Gameplay/Tasks/DailyTasks/IDailyTaskChainModel.h"
#include "Quillmoor/Gameplay/Tasks/ITaskManager.h"
#include "Quillmoor/Gameplay/Tasks/ITaskSettingsAggregate.h"
#include "Quillmoor/Gameplay/Tasks/TaskData.h"
#include "Quillmoor/Items/IItemSettingsAggregate.h"
#include "Quillmoor/Items/UI/ItemIconPresenter.h"
#include "Quillmoor/Localization/LocalizationAggregate.h"
#include "Quillmoor/PlayerLevel/IPlayerLevelFlowController.h"
#include "Quillmoor/PlayerResources/UI/RewardPresenter.h"
#include "Quillmoor/Time/ITimeController.h"
#include "Quillmoor/Time/UI/DeadlinePresenter.h"
#include "Quillmoor/UI/Common/SpriteCatalog.h"
#include "Quillmoor/UI/Core/IUIRootController.h"
#include "Quillmoor/UI/Core/UIController.h"
#include "Quillmoor/UIBlock/IUIBlockController.h"
#include "Quillmoor/UIBlock/UIBlock.h"

namespace Tarnwick::Quillmoor::DailyTasks {

namespace {

using Gameplay::Tasks::TaskData;
using Platform::Async::CancellationToken;
using Platform::Async::Task;
using Platform::Engine::Vector3;
using Rewards = PlayerResources::Rewards::PlayerRewardDefinition::Rewards;
using RewardType = PlayerResources::Rewards::PlayerRewardDefinition::ResourceTypeEnum;

// Sunday sits at index 0 because WeekdayTerm uses the numeric value of DayOfWeek as the index;
// another order would name the wrong day. The names are parts of localization terms and are not
// shown themselves.
constexpr std::array<const char*, 7> kWeekdays{"Sunday",   "Monday", "Tuesday", "Wednesday",
                                               "Thursday", "Friday", "Saturday"};

// A text with a Localize component gets the term to translate; without one the term itself becomes
// visible. A null text is accepted, so callers need not check their references.
void ShowTerm(Platform::Ui::Text* text, const std::string& term) {
    if (text == nullptr) {
        return;
    }
    if (auto* localize = text->GetGameObject().GetComponent<Platform::Localization::Localize>()) {
        localize->SetTerm(term);
    } else {
        text->SetText(term);
    }
}

// Held for a whole presentation and given back however it ends.
std::shared_ptr<UIBlock::UIBlock> Block(const std::shared_ptr<UIBlock::IUIBlockController>& blocks,
                                        std::string_view member) {
    // Without a block controller this returns null, which Release accepts, so presentations run
    // the same with or without blocking.
    return blocks ? blocks->SetState(UIBlock::UIBlockState::Blocked, member) : nullptr;
}

void Release(const std::shared_ptr<UIBlock::UIBlock>& block) {
    if (block) {
        block->Dispose();
    }
}

}  // namespace

// A Monday has the value 1 and gives "Date/Monday/TwoWordAbbreviation".
std::string DailyTaskPresenter::WeekdayTerm(const Platform::DateTime& localNow) {
    return std::string("Date/") + kWeekdays[static_cast<std::size_t>(localNow.DayOfWeek())] +
           "/TwoWordAbbreviation";
}

void DailyTaskPresenter::Setup(std::shared_ptr<Gameplay::Characters::CharacterAggregate> characters,
                               std::shared_ptr<Gameplay::Tasks::DailyTasks::IDailyTaskAggregate> dailies,
                               std::shared_ptr<Quillmoor::UI::SpriteCatalog> backgrounds,
                               std::shared_ptr<DailyTaskViewProxy> proxy,
                               std::shared_ptr<Items::IItemSettingsAggregate> items,
                               std::shared_ptr<Platform::Di::SignalBus> bus,
                               std::shared_ptr<Gameplay::Tasks::ITaskSettingsAggregate> tasks,
                               std::shared_ptr<Quillmoor::UI::UIController> popups,
                               std::shared_ptr<Tarnwick::UI::IUIRootController> roots,
                               std::shared_ptr<UIBlock::IUIBlockController> blocks,
                               std::shared_ptr<Tarnwick::Time::ITimeController> clock,
                               std::shared_ptr<PlayerLevel::IPlayerLevelFlowController> levelUps,
                               std::shared_ptr<Gameplay::Tasks::ITaskManager> tasksOnBoard) {
    characterAggregate = std::move(characters);
    dailyTaskAggregate = std::move(dailies);
    dailyTaskBackgroundSpriteCatalog = std::move(backgrounds);
    dailyTaskViewProxy = std::move(proxy);
    itemSettingsAggregate = std::move(items);
    signalBus = std::move(bus);
    taskSettingsAggregate = std::move(tasks);
    uiController = std::move(popups);
    uiRootController = std::move(roots);
    uiBlockController = std::move(blocks);
    timeController = std::move(clock);
    playerLevelFlowController = std::move(levelUps);
    taskManager = std::move(tasksOnBoard);
    // Registered last, so the proxy never gets hold of a card whose services are still unset.
    if (dailyTaskViewProxy) {
        dailyTaskViewProxy->RegisterInstance(*this);
    }
}

// Returns false when there is no chain or no active task to show, and paints nothing then. The
// services from the other Setup have to be stored first, since the aggregate is asked here.
bool DailyTaskPresenter::Setup(
    std::shared_ptr<const Gameplay::Tasks::DailyTasks::IDailyTaskChainModel> chain) {
    model = std::move(chain);
    if (!model || !dailyTaskAggregate || !dailyTaskAggregate->GetActiveModelsActiveTaskData().HasValue()) {
        return false;
    }
    UpdateVisuals();
    return true;
}

// Runs from 0 to 1: 2 of 5 tasks done gives 0.4. A chain with no tasks gives 0 instead of dividing
// by zero. The counts come from the aggregate, so the result is up to date even if the held model
// is older.
float DailyTaskPresenter::CompletedFraction() const {
    if (!model) {
        return 0;
    }
    const int32_t total = dailyTaskAggregate->GetTotalTaskCount(model->Identifier());
    return total > 0 ? static_cast<float>(dailyTaskAggregate->GetCompletedTaskCount(model->Identifier())) /
                           static_cast<float>(total)
                     : 0.0F;
}

// Called by Setup and again by AnimatedVisualUpdate while the task part is scaled to zero. Parts
// whose data or widget is missing are mostly left as they were.
void DailyTaskPresenter::UpdateVisuals() {
    if (!model || !dailyTaskAggregate) {
        return;
    }
    // The save may hold a newer record of the chain than the one the card was given.
    if (auto fresh = dailyTaskAggregate->GetModel(model->Identifier())) {
        model = std::move(fresh);
    }
    const std::string id = model->Identifier();
    const auto config = dailyTaskAggregate->GetConfig(id).GetOrElse(nullptr);
    if (deadlinePresenter) {
        deadlinePresenter->SetClock(timeController);
        deadlinePresenter->SetDeadline(model->Deadline());
    }
    const int32_t total = dailyTaskAggregate->GetTotalTaskCount(id);
    const int32_t completed = dailyTaskAggregate->GetCompletedTaskCount(id);
    std::shared_ptr<TaskData> current;
    // The completed count doubles as the index of the next open task: with 2 done, Tasks()[2] is
    // the third. When all are done the count equals the size, the bounds check fails and current
    // stays null, so the title and portrait keep their last state.
    if (config && model->CompletedTaskCount() >= 0 &&
        static_cast<std::size_t>(model->CompletedTaskCount()) < config->Tasks().size() &&
        taskSettingsAggregate) {
        current = taskSettingsAggregate->GetTaskByIdentifier(
            config->Tasks()[static_cast<std::size_t>(model->CompletedTaskCount())]);
    }
    if (current) {
        ShowTerm(NameText.Get(), Localization::LocalizationAggregate::GetTaskDataId(current.get(), "Title"));
    }
    if (CountText) {
        CountText->SetText(std::to_string(completed) + "/" + std::to_string(total));
    }
    // Shows the open task's number counted from 1, so 2 done gives "3". The white colour also
    // makes the text visible again after FlyTaskNumberToSlider has faded it out.
    if (TaskIndexText) {
        TaskIndexText->SetText(std::to_string(completed + 1));
        TaskIndexText->SetColor(Platform::Ui::Color::White());
    }
    // The local day, as the chains count days.
    ShowTerm(DateText.Get(),
             WeekdayTerm(timeController ? timeController->CurrentLocal() : Platform::DateTime::Now()));
    if (ProgressSlider) {
        // Set without notifying, so listeners do not take a repaint for a change made by the
        // player.
        ProgressSlider->SetValueWithoutNotify(CompletedFraction());
    }
    if (current && characterAggregate && CharacterImage) {
        // Two cases differ: no value leaves the picture untouched, while a value holding a null
        // sprite hides it.
        if (const auto portrait = characterAggregate->GetPortraitOrDefault(
                current->characterName,
                std::string(Gameplay::Characters::CharacterAggregate::DailyTaskVariant));
            portrait.HasValue()) {
            CharacterImage->SetSprite(portrait.GetOrElse(nullptr));
            // A character without a daily picture shows none rather than a blank square.
            CharacterImage->GetGameObject().SetActive(portrait.GetOrElse(nullptr) != nullptr);
        }
    }
    // The catalog is keyed by the chain's id. The gradient is hidden only when a picture was
    // found, so a chain without one keeps the gradient as its background.
    Platform::Ui::SpritePtr background;
    if (dailyTaskBackgroundSpriteCatalog && BackgroundImage &&
        dailyTaskBackgroundSpriteCatalog->TryGetValue(id, background) && background) {
        if (BackgroundGradient) {
            BackgroundGradient->SetActive(false);
        }
        BackgroundImage->SetColor(Platform::Ui::Color::White());
        BackgroundImage->SetSprite(background);
    }
    const auto active = dailyTaskAggregate->GetActiveModelsActiveTaskData().GetOrElse(nullptr);
    // The wanted items have to be filled before UpdateCheckMarks, which finds its icons by the
    // item data loaded in this step.
    UpdateWantedItems(active);
    UpdateRewardTray(active.get());
    UpdateCheckMarks(active);
    SetupButton(current);
}

// Goes through the children on every call, so icons added by UpdateWantedItems are found too.
// Hidden children are included and children without the component are skipped.
std::vector<Items::UI::ItemIconPresenter*> DailyTaskPresenter::Icons() const {
    std::vector<Items::UI::ItemIconPresenter*> icons;
    if (!WantedItemTray) {
        return icons;
    }
    for (int index = 0; index < WantedItemTray->ChildCount(); ++index) {
        if (auto* icon = WantedItemTray->GetChild(index)
                             ->GetGameObject()
                             .GetComponent<Items::UI::ItemIconPresenter>()) {
            icons.push_back(icon);
        }
    }
    return icons;
}

void DailyTaskPresenter::UpdateWantedItems(const std::shared_ptr<TaskData>& task) {
    auto icons = Icons();
    // The icons are reused and not destroyed, so each is cleared and hidden first. Otherwise a
    // task with two items after one with three would still show the third.
    for (auto* icon : icons) {
        icon->Clear();
        icon->GetGameObject().SetActive(false);
    }
    // New icons are copies of the first one, so a tray without any icon cannot be filled.
    if (!task || icons.empty()) {
        return;
    }
    const auto& wanted = task->WantedItems();
    // A coin cost takes one more icon after the items: three items and a cost need four, with the
    // coins at index 3.
    const std::size_t needed = wanted.size() + (task->CompleteCost > 0 ? 1 : 0);
    // A task wanting more than the tray holds gets further icons like the first.
    while (icons.size() < needed) {
        auto* copy = Platform::Engine::Object::Instantiate(icons.front()->GetGameObject(), &*WantedItemTray);
        copy->SetName(icons.front()->GetGameObject().Name());
        icons.push_back(copy->GetComponent<Items::UI::ItemIconPresenter>());
    }
    for (std::size_t index = 0; index < wanted.size(); ++index) {
        auto* icon = icons[index];
        icon->GetGameObject().SetActive(true);
        const auto item = itemSettingsAggregate
                              ? itemSettingsAggregate->GetItemSettings(wanted[index]).GetOrElse(nullptr)
                              : nullptr;
        if (!item) {
            TWDebug::LogWarning("The daily task \"" + task->GetId() + "\" wants the item \"" + wanted[index] +
                                "\", which has no definition; its icon stays empty.");
        }
        icon->LoadItem(item, true, false);
    }
    if (task->CompleteCost > 0) {
        auto* coins = icons[wanted.size()];
        coins->GetGameObject().SetActive(true);
        coins->LoadResource(CoinsResource, task->CompleteCost);
        // The coins are ticked here by the amount the player has, because UpdateCheckMarks matches
        // item ids only.
        coins->SetCheckmark(coins->HasEnoughResource(CoinsResource, task->CompleteCost));
    }
}

void DailyTaskPresenter::UpdateRewardTray(const TaskData* task) {
    // This list mirrors the reward views in the tray in the same order, so it is emptied even when
    // there is no tray to rebuild.
    trayRewards_.clear();
    if (!RewardTray) {
        return;
    }
    // Goes from last to first because DestroyImmediate removes the child at once. Counting
    // upwards, the remaining children would move down and every second one would be skipped.
    for (int index = RewardTray->ChildCount() - 1; index >= 0; --index) {
        Platform::Engine::Object::DestroyImmediate(&RewardTray->GetChild(index)->GetGameObject());
    }
    if (task == nullptr || !RewardPresenterTemplate) {
        return;
    }
    for (const auto& reward :
         PlayerResources::Rewards::PlayerRewardDefinition::GetRewardsFromTaskData(*task)) {
        if (reward.resourceType == RewardType::Item && itemSettingsAggregate &&
            !itemSettingsAggregate->GetItemSettings(reward.ItemData).HasValue()) {
            TWDebug::LogWarning("The daily task \"" + task->GetId() + "\" rewards the item \"" +
                                reward.ItemData + "\", which has no definition; its icon stays empty.");
        }
        auto* view = Platform::Engine::Object::Instantiate(*RewardPresenterTemplate, &*RewardTray);
        view->SetName("Reward");
        // Activated explicitly, so the template itself may stay inactive in the scene.
        view->SetActive(true);
        if (auto* presenter = view->GetComponent<RewardPresenter>()) {
            presenter->PresentReward(reward);
        }
        // Recorded even if the view has no presenter component, so list and tray keep the same
        // length.
        trayRewards_.push_back(reward);
    }
}

// Only sets ticks and never removes them, so it depends on the icons having been cleared and
// reloaded beforehand.
void DailyTaskPresenter::UpdateCheckMarks(const std::shared_ptr<TaskData>& task) {
    if (!task || !taskManager || !dailyTaskAggregate->GetActiveModel().HasValue()) {
        return;
    }
    std::vector<Items::UI::ItemIconPresenter*> icons;
    for (auto* icon : Icons()) {
        // Icons without item data, such as unused ones, are dropped here, so the comparison below
        // can read the id without a null check.
        if (icon->ItemData()) {
            icons.push_back(icon);
        }
    }
    // Each matched board item ticks one icon of its id.
    for (const std::string& matched : taskManager->MatchedItemIds(task)) {
        const auto found = std::find_if(
            icons.begin(), icons.end(),
            [&](const Items::UI::ItemIconPresenter* icon) { return icon->ItemData()->ID() == matched; });
        if (found != icons.end()) {
            (*found)->SetCheckmark(true);
            // A ticked icon leaves the list so that a duplicate id moves on to the next one. With
            // two wanted items of the same id, one match ticks the first icon and two matches tick
            // both.
            icons.erase(found);
        }
    }
}

// Without a task the button keeps its present state but still gets its listener. Without a task
// manager it cannot be pressed, as readiness is unknown.
void DailyTaskPresenter::SetupButton(const std::shared_ptr<TaskData>& task) {
    if (task && CompleteTaskButton) {
        CompleteTaskButton->SetInteractable(taskManager && taskManager->CheckIfTaskComplete(task, false));
    }
    if (CompleteTaskButton) {
        // Cleared first because each repaint comes through here; otherwise one tap would fire the
        // signal once per repaint so far.
        CompleteTaskButton->OnClick().RemoveAllListeners();
        // The card changes no progress itself. The signal is routed to DailyTaskController, which
        // checks readiness again before paying.
        CompleteTaskButton->OnClick().AddListener([this] {
            if (signalBus) {
                signalBus->TryFire(Gameplay::Tasks::DailyTaskCompleteButtonPressSignal{});
            }
        });
    }
    if (RewardButton) {
        RewardButton->OnClick().RemoveAllListeners();
        RewardButton->OnClick().AddListener([this] { OnRewardButtonPressed(); });
    }
}

// Falls back to the card's own position when no button is assigned, so callers always get a point
// on screen to start from.
Vector3 DailyTaskPresenter::GetTaskUIPosition() const {
    return CompleteTaskButton ? CompleteTaskButton->GetTransform().Position() : GetTransform().Position();
}

// Blocks input for the whole animation. The animation uses the card's destroy token, so it is
// cancelled if the card goes away.
Task<> DailyTaskPresenter::PartTaskCompleted(std::string dailyTaskId, std::string taskId) {
    const auto block = Block(uiBlockController, "PartTaskCompleted");
    if (signalBus) {
        signalBus->TryFire(Gameplay::Signals::PlaySoundSignal(
            Gameplay::SoundDefinitions::SoundType::DailyTaskComplete, 1.0F));
    }
    std::exception_ptr failure;
    try {
        auto animation =
            AnimatedVisualUpdate(std::move(dailyTaskId), std::move(taskId), GetCancellationTokenOnDestroy());
        co_await std::move(animation);
    } catch (...) {
        // The exception is kept so that the block is released on success, failure and cancellation
        // alike, and only then passed on. The lines after the await use locals only, as the card
        // may be gone by then.
        failure = std::current_exception();
    }
    Release(block);
    if (failure) {
        std::rethrow_exception(failure);
    }
}

// Runs in steps: the number flies to the bar, the bar fills, the task part shrinks, the card
// repaints, and the part grows again if another task follows.
Task<> DailyTaskPresenter::AnimatedVisualUpdate(std::string dailyTaskId, std::string taskId,
                                                CancellationToken ct) {
    // Disabled at once so the finished task cannot be pressed again; SetupButton sets the state
    // anew during the repaint.
    if (CompleteTaskButton) {
        CompleteTaskButton->SetInteractable(false);
    }
    // Decided before the awaits and the repaint, while the ids still describe the task that was
    // just finished.
    const bool last =
        dailyTaskAggregate && dailyTaskAggregate->IsLastTaskInDailyTaskChain(dailyTaskId, taskId);
    auto flight = FlyTaskNumberToSlider(ct);
    co_await std::move(flight);
    if (ProgressSlider) {
        // The bar takes 0.7 seconds but is not awaited. The pause below lasts 600 ms, so the
        // shrinking starts during the last tenth of a second of the filling.
        Platform::Async::Forget(Platform::Tween::ToTask(
            Platform::Tween::SliderValue(*ProgressSlider, CompletedFraction(), 0.7F), ct));
    }
    auto pause = Platform::Async::Delay(600, ct);
    co_await std::move(pause);
    if (TaskObject) {
        auto shrink = Platform::Tween::ToTask(Platform::Tween::Scale(TaskObject->GetTransform(), 0.0F, 0.5F)
                                                  .SetEase(Platform::Tween::Ease::InBack),
                                              ct);
        co_await std::move(shrink);
    }
    // The contents are swapped while the part has scale 0, so the change is not seen. Repainting
    // earlier would show the next task before the old one has left.
    UpdateVisuals();
    // After the last task the part stays at scale 0, as there is no next task to show.
    if (!last && TaskObject) {
        auto grow = Platform::Tween::ToTask(Platform::Tween::Scale(TaskObject->GetTransform(), 1.0F, 0.5F)
                                                .SetEase(Platform::Tween::Ease::OutBack),
                                            ct);
        co_await std::move(grow);
    }
    // Held back until the animation is over so that level-up popups do not cover it, and not
    // awaited, so the completion does not wait for them.
    if (playerLevelFlowController) {
        Platform::Async::Forget(
            playerLevelFlowController->FlushLevelUpPopups(GetCancellationTokenOnDestroy()));
    }
}

// The number fades into a flyer that moves to the bar, taking the bar's colour and shrinking on the way.
Task<> DailyTaskPresenter::FlyTaskNumberToSlider(CancellationToken ct) {
    if (!FlyerTemplate || !TaskIndexText) {
        co_return;
    }
    // One third is for fading in and two thirds for the flight. A duration of 0.9 seconds would
    // mean 0.3 for the fade and 0.6 for the colour, the scale and the move together.
    const float third = FlyerDuration / 3.0F;
    auto* flyer = Platform::Engine::Object::Instantiate(*FlyerTemplate, &GetTransform());
    flyer->SetName("Flyer");
    flyer->SetActive(true);
    flyer->GetTransform().SetPosition(TaskIndexText->GetTransform().Position());
    auto* image = flyer->GetComponent<Platform::Ui::Image>();
    if (image != nullptr) {
        // Starts white but fully transparent, so that it can fade in while the number fades out at
        // the same place.
        image->SetColor(Platform::Ui::Color(1, 1, 1, 0));
    }
    const Platform::Ui::Color target = ProgressFill ? ProgressFill->GetColor() : Platform::Ui::Color::White();
    // Without a slider the target is the flyer's own position. The move then goes nowhere but
    // keeps its duration and still ends in the destruction of the flyer.
    const Vector3 bar =
        ProgressSlider ? ProgressSlider->GetTransform().Position() : flyer->GetTransform().Position();
    Platform::Async::Forget(Platform::Tween::ToTask(Platform::Tween::Fade(*TaskIndexText, 0.0F, third), ct));
    if (image != nullptr) {
        // Linked to the flyer, so the tween ends with it and does not write to a destroyed image.
        auto fadeIn = Platform::Tween::ToTask(Platform::Tween::Fade(*image, 1.0F, third).SetLink(*flyer), ct);
        co_await std::move(fadeIn);
        Platform::Async::Forget(
            Platform::Tween::ToTask(Platform::Tween::ColorTo(*image, target, 2 * third).SetLink(*flyer), ct));
    } else {
        // Without an image there is nothing to fade, but the same third is waited out, so the move
        // starts at the same time in both cases.
        auto wait = Platform::Async::Delay(static_cast<int>(third * 1000), ct);
        co_await std::move(wait);
    }
    Platform::Async::Forget(Platform::Tween::ToTask(
        Platform::Tween::Scale(flyer->GetTransform(), 0.4F, 2 * third).SetLink(*flyer), ct));
    // Of the three parallel tweens only the move is awaited. The others have the same length, so
    // the flyer can be destroyed when the move completes.
    auto move = Platform::Tween::ToTask(
        Platform::Tween::Move(flyer->GetTransform(), bar, 2 * third).SetLink(*flyer).OnComplete([flyer] {
            Platform::Engine::Object::Destroy(flyer);
        }),
        ct);
    co_await std::move(move);
}

Task<> DailyTaskPresenter::DailyTaskCompleted(Rewards rewards, CancellationToken ct) {
    // The card destroys itself on the way: what follows that reads only these.
    const auto block = Block(uiBlockController, "DailyTaskCompleted");
    const auto levelUps = playerLevelFlowController;
    std::exception_ptr failure;
    // Uses the caller's token and not the card's destroy token: the card is destroyed halfway, and
    // its own token would cancel the reward popup.
    try {
        auto pause = Platform::Async::Delay(350, ct);
        co_await std::move(pause);
        auto show = ShowRewardsAndCloseSelf(std::move(rewards), ct);
        co_await std::move(show);
    } catch (...) {
        failure = std::current_exception();
    }
    Release(block);
    if (failure) {
        std::rethrow_exception(failure);
    }
    // Reached only after a presentation without an exception, once the reward popup has closed, so
    // level-up popups do not compete with it.
    if (levelUps) {
        Platform::Async::Forget(levelUps->FlushLevelUpPopups(ct));
    }
}

Task<> DailyTaskPresenter::ShowRewardsAndCloseSelf(Rewards rewards, CancellationToken ct) {
    // Copied before the card is destroyed. From the destruction on, only this copy and the
    // parameters held by the coroutine may be used, no members.
    const auto popups = uiController;
    auto shrink = Platform::Tween::ToTask(
        Platform::Tween::Scale(GetTransform(), 0.0F, 0.3F).SetLink(GetGameObject()), ct);
    co_await std::move(shrink);
    Platform::Engine::Object::Destroy(&GetGameObject());
    // The card is gone from here on.
    auto pause = Platform::Async::Delay(600, ct);
    co_await std::move(pause);
    if (!popups) {
        co_return;
    }
    // The events popup is closed first, so the rewards are not shown on top of it. This happens
    // even if the rewards popup turns out not to exist.
    popups->ClosePopup(EventsPopup);
    if (!popups->DoesPopupExist(RewardsPopup)) {
        co_return;
    }
    popups->ShowPopup(RewardsPopup, DailyTaskRewardViewPayload{std::move(rewards)});
    // Ends when the popup is no longer active, so callers resume only after the rewards have been
    // dismissed. The lambda holds its own copy of the pointer and does not depend on the card.
    auto shown = Platform::Async::WaitUntil([popups] { return !popups->IsPopupActive(RewardsPopup); }, ct);
    co_await std::move(shown);
}

// Previews the chain's rewards without granting anything. Only item rewards with a known
// definition are listed: of coins, a known item and an unknown one, just the known item appears.
void DailyTaskPresenter::OnRewardButtonPressed() {
    if (!model || !dailyTaskAggregate) {
        return;
    }
    std::vector<std::shared_ptr<const Gameplay::Data::ItemData>> items;
    for (const auto& reward : dailyTaskAggregate->GetSetOfRewardsFromConfig(model->Identifier())) {
        if (reward.resourceType != RewardType::Item || !itemSettingsAggregate) {
            continue;
        }
        if (auto item = itemSettingsAggregate->GetItemSettings(reward.ItemData).GetOrElse(nullptr)) {
            items.push_back(std::move(item));
        }
    }
    // A chain that rewards no items ends here, so the window never opens empty.
    if (items.empty()) {
        TWDebug::LogError("Rewards contained no valid item data.");
        return;
    }
    if (uiRootController) {
        // The result is dropped on purpose, as nothing waits for the window. The card's destroy
        // token is passed along, so the request is tied to the life of the card.
        static_cast<void>(uiRootController->ShowUI<DailyTaskRewardUIRoot>(
            std::make_shared<DailyTaskRewardUIHandle>(std::move(items)), GetCancellationTokenOnDestroy(), {},
            true));
    }
}

}  // namespace Tarnwick::Quillmoor::DailyTasks
