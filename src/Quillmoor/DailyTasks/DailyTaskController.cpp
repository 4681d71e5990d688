/*
 * Keeps the player on one daily task chain and turns a press of the complete button into saved
 * progress, paid rewards and a presentation. UpdateModels removes expired chains, then starts a
 * new one unless a fitting chain is already running. A press arrives as a signal and runs
 * CompleteCurrentTask, which guards RunCompletion against overlapping runs. RunCompletion pays the
 * task, awaits the animation and, once the chain is finished, hands over to Complete for the
 * chain's rewards. Progress is read through the aggregate and changed in the save, so the model is
 * looked up again after a completion.
 */
#include "Quillmoor/DailyTasks/DailyTaskController.h"

#include <algorithm>
#include <exception>
#include <utility>
#include <vector>

#include "Common/Logging/TWDebug.h"
#include "Platform/Async/Forget.h"
#include "Platform/Async/OperationCanceledException.h"
#include "Platform/Async/WhenAll.h"
#include "Platform/Core/AsciiCase.h"
#include "Platform/Di/SignalBus.h"
#include "Platform/Engine/Transform.h"
#include "Quillmoor/DailyTasks/IDailyTaskViewController.h"
#include "Quillmoor/GameSave/Commands/Task/ClearDailyTaskCommand.h"
#include "Quillmoor/GameSave/Commands/Task/IncreaseDailyTaskCompletionCount.h"
#include "Quillmoor/GameSave/Commands/Task/StartDailyTaskChainCommand.h"
#include "Quillmoor/GameSave/IGameSaveController.h"
#include "Quillmoor/GameSave/IReadOnlyPlayerSave.h"
#include "Quillmoor/GameSave/IReadOnlyTaskSave.h"
#include "Quillmoor/Gameplay/Tasks/DailyTasks/DailyTaskFactory.h"
#include "Quillmoor/Gameplay/Tasks/DailyTasks/IDailyTaskAggregate.h"
#include "Quillmoor/Gameplay/Tasks/ITaskController.h"
#include "Quillmoor/Gameplay/Tasks/ITaskManager.h"
#include "Quillmoor/Gameplay/Tasks/ITaskSettingsAggregate.h"
#include "Quillmoor/Gameplay/Tasks/ITasksAnalyticsController.h"
#include "Quillmoor/Gameplay/Tasks/TaskDiscardedSignal.h"
#include "Quillmoor/Haptics/HapticType.h"
#include "Quillmoor/Haptics/IHapticsController.h"
#include "Quillmoor/PlayerResources/IResourceManager.h"
#include "Quillmoor/PlayerResources/Rewards/IPlayerRewardManager.h"
#include "Quillmoor/VisualEffects/Flyer.h"
#include "Quillmoor/VisualEffects/IEffectSpawner.h"

namespace Tarnwick::Quillmoor::DailyTasks {

namespace {

namespace Commands = GameSave::General::Commands::Task;
using Gameplay::Tasks::TaskChainType;
using Gameplay::Tasks::TaskData;
using Gameplay::Tasks::DailyTasks::IDailyTaskDataConfig;
using Definition = PlayerResources::Rewards::PlayerRewardDefinition;

// ASCII case is ignored, so a list holding "Bake1" also lists "bake1". An empty list lists
// nothing, which callers rely on for a chain whose config is missing.
bool ListsIgnoringCase(const std::vector<std::string>& ids, std::string_view id) {
    return std::any_of(ids.begin(), ids.end(), [id](const std::string& listed) {
        return Platform::EqualsIgnoreAsciiCase(listed, id);
    });
}

// The task's coins, experience and energy fly from `from` to the header. They are already paid: the header
// leaves out what is still in the air, so the numbers count up as the flyers land.
Platform::Async::Task<> FlyPaidRewards(std::shared_ptr<VisualEffects::IEffectSpawner> effects,
                                       std::shared_ptr<PlayerResources::IResourceManager> resources,
                                       Definition::Rewards rewards, Platform::Engine::Vector3 from,
                                       Platform::Async::CancellationToken ct) {
    // Both come from lazy bindings that may have no value. The rewards are already paid, so
    // returning costs only the animation.
    if (!effects || !resources) {
        co_return;
    }
    std::vector<Platform::Async::Task<>> flights;
    for (const auto& reward : rewards) {
        const int type = Definition::ConvertTypeToInt(reward.resourceType);
        // A negative type, an amount of zero or less, or a type without a header anchor gets no
        // flyer. With amounts 50, 0 and 20, at most the first and the third fly.
        auto* anchor = type >= 0 && reward.ResourceAmount > 0 ? resources->HeaderAnchor(type) : nullptr;
        if (anchor == nullptr) {
            continue;
        }
        // A null flyer is skipped, so one that cannot be spawned does not hold back the others.
        if (auto* flyer =
                effects->SpawnFlyer(type, reward.ResourceAmount, from, anchor->Position(), nullptr, {}, ct)) {
            flights.push_back(flyer->ToTask());
        }
    }
    co_await Platform::Async::WhenAll(flights);
}

}  // namespace

DailyTaskController::DailyTaskController(
    std::shared_ptr<Gameplay::Tasks::DailyTasks::DailyTaskFactory> factory,
    std::shared_ptr<Gameplay::Tasks::DailyTasks::IDailyTaskAggregate> aggregate,
    std::shared_ptr<Platform::Di::SignalBus> signalBus,
    std::shared_ptr<Gameplay::Tasks::ITasksAnalyticsController> tasksAnalyticsController,
    std::shared_ptr<Gameplay::Tasks::ITaskSettingsAggregate> taskSettingsAggregate,
    std::shared_ptr<Gameplay::Tasks::ITaskController> taskController,
    std::shared_ptr<Gameplay::Tasks::ITaskManager> taskManager,
    std::shared_ptr<PlayerResources::IPlayerRewardManager> playerRewardManager,
    std::shared_ptr<IDailyTaskViewController> dailyTaskViewController,
    std::shared_ptr<GameSave::IGameSaveController> gameSaveController,
    std::shared_ptr<Platform::Async::CancellationToken> cancellationToken,
    std::shared_ptr<Haptics::IHapticsController> hapticsController,
    Platform::Di::Lazy<VisualEffects::IEffectSpawner> effects,
    Platform::Di::Lazy<PlayerResources::IResourceManager> resources)
    : factory_(std::move(factory)),
      aggregate_(std::move(aggregate)),
      signalBus_(std::move(signalBus)),
      tasksAnalyticsController_(std::move(tasksAnalyticsController)),
      taskSettingsAggregate_(std::move(taskSettingsAggregate)),
      taskController_(std::move(taskController)),
      taskManager_(std::move(taskManager)),
      playerRewardManager_(std::move(playerRewardManager)),
      dailyTaskViewController_(std::move(dailyTaskViewController)),
      gameSaveController_(std::move(gameSaveController)),
      cancellationToken_(std::move(cancellationToken)),
      hapticsController_(std::move(hapticsController)),
      effects_(std::move(effects)),
      resources_(std::move(resources)) {}

// The order matters: expired chains go first, so EnsureOneActiveTask judges only what is left and
// can start today's chain in the same call. While daily tasks are locked nothing is touched, not
// even expired records.
void DailyTaskController::UpdateModels() {
    if (!aggregate_->IsDailyTasksUnlocked()) {
        return;
    }
    DeleteAllOldModels();
    EnsureOneActiveTask();
}

// Only raises the saved count of the active chain. It pays nothing and shows nothing, unlike
// CompleteCurrentTask.
void DailyTaskController::CompleteCurrentDailyTaskPart() {
    const auto model = aggregate_->GetActiveModel().GetOrElse(nullptr);
    if (!model) {
        TWDebug::LogError("Couldn't complete current daily task as active daily task is missing!");
        return;
    }
    Commands::IncreaseDailyTaskCompletionCount command(model->Identifier());
    gameSaveController_->ModifySave(command, true);
}

void DailyTaskController::DailyTaskCompleteButtonPressSignalHandler(
    const Gameplay::Tasks::DailyTaskCompleteButtonPressSignal& /*signal*/) {
    // A signal handler cannot await, so the completion runs on by itself. CompleteCurrentTask
    // catches standard exceptions, and without an injected token a default one is used.
    Platform::Async::Forget(
        CompleteCurrentTask(cancellationToken_ ? *cancellationToken_ : Platform::Async::CancellationToken{}));
}

bool DailyTaskController::IsAnyDailyTaskActive() const {
    return aggregate_->GetActiveModel().HasValue();
}

Platform::Async::Task<bool> DailyTaskController::CompleteCurrentTask(Platform::Async::CancellationToken ct) {
    if (completing_) {
        TWDebug::LogWarning("A daily task completion is still running; the press is ignored");
        co_return false;
    }
    // Set before the first await, so a second press during the animation finds it and returns
    // false. Without it, the next task of the chain could be completed while the previous one is
    // still being presented.
    completing_ = true;
    bool completed = false;
    // The exceptions end in this method so that the flag below is reset after a cancellation or a
    // failure too; otherwise later presses would be ignored. The result then stays false, even if
    // the task had been paid before the exception.
    try {
        completed = co_await RunCompletion(ct);
    } catch (const Platform::Async::OperationCanceledException&) {
        // The game context is going; what was saved stays saved.
    } catch (const std::exception& failure) {
        TWDebug::LogException(failure);
    }
    completing_ = false;
    co_return completed;
}

// Runs in a fixed order: check, save and pay, present, then decide whether the chain is finished.
// Returns false only from the steps before the presentation.
Platform::Async::Task<bool> DailyTaskController::RunCompletion(Platform::Async::CancellationToken ct) {
    const auto model = aggregate_->GetActiveModel().GetOrElse(nullptr);
    const auto task = aggregate_->GetActiveModelsActiveTaskData().GetOrElse(nullptr);
    if (!model || !task) {
        co_return false;
    }
    // A press can arrive when the board no longer satisfies the task, so readiness is checked
    // again before anything is paid.
    if (!taskManager_->CheckIfTaskComplete(task, false)) {
        TWDebug::LogWarning("The daily task \"" + task->GetId() + "\" is not ready to complete");
        co_return false;
    }
    // A copy, because the id is needed after the awaits to look the chain up again, when the save
    // has already changed.
    const std::string id = model->Identifier();
    // Completed, counted in the chain and paid in one step before anything is shown: a quit during the
    // presentation neither loses nor repeats the task.
    auto result = taskManager_->CompleteAndGrant(task, true);
    if (!result.Completed) {
        co_return false;
    }
    hapticsController_->Play(Haptics::HapticType::Success);
    // Read before the presentation begins, as the card shrinks and redraws during it.
    const Platform::Engine::Vector3 from = dailyTaskViewController_->GetTaskUIPosition();
    std::vector<Platform::Async::Task<>> presentation;
    presentation.push_back(dailyTaskViewController_->PartTaskCompleted(id, task->GetId()));
    // The flyers and the card's animation are awaited together, so the method goes on when the
    // slower of the two is done.
    presentation.push_back(
        FlyPaidRewards(effects_.TryValue(), resources_.TryValue(), std::move(result.Rewards), from, ct));
    co_await Platform::Async::WhenAll(presentation);
    ct.ThrowIfCancellationRequested();
    // Looked up again because the model from the start predates the completion. With 2 of 3 tasks
    // done the method ends here; with 3 of 3, or when the chain is no longer found, the chain's
    // rewards follow.
    const auto after = aggregate_->GetModel(id);
    if (after && !aggregate_->IsDailyTaskChainCompleted(*after)) {
        co_return true;
    }
    co_await Complete(id, ct);
    co_return true;
}

// The id is taken by value so that the coroutine owns it across its awaits. If the model is gone,
// the id alone is enough to find the rewards in the config.
Platform::Async::Task<> DailyTaskController::Complete(std::string id, Platform::Async::CancellationToken ct) {
    const auto model = aggregate_->GetModel(id);
    const auto rewards = aggregate_->GetSetOfRewardsFromConfig(model ? model->Identifier() : id);
    // Granted before they are shown: a quit while the chest is open keeps them.
    for (const auto& reward : rewards) {
        co_await playerRewardManager_->ApplyRewardAsync(reward, "task");
        ct.ThrowIfCancellationRequested();
    }
    co_await dailyTaskViewController_->DailyTaskCompleted(rewards, ct);
    ct.ThrowIfCancellationRequested();
    // Sent last, so a chain is reported only after its rewards were granted and the view has
    // finished without cancellation.
    tasksAnalyticsController_->SendDailyTaskCompleted(id);
}

void DailyTaskController::DeleteAllOldModels() {
    const auto save = gameSaveController_->GetReadOnlySave();
    const auto taskSave = save ? save->TaskSave().GetOrElse(nullptr) : nullptr;
    if (!taskSave) {
        return;
    }
    // The ids are collected first because DeleteModel modifies the save, which would change the
    // list while it is being walked.
    std::vector<std::string> expired;
    for (const auto& model : taskSave->DailyTasks()) {
        if (!aggregate_->IsModelAlive(model)) {
            expired.push_back(model.Identifier());
        }
    }
    for (const std::string& identifier : expired) {
        DeleteModel(identifier);
    }
}

// Leaves a running chain alone if the active daily tasks all belong to it. A daily task from
// outside the chain makes the whole chain count as broken: it is cleared and another one is
// started.
void DailyTaskController::EnsureOneActiveTask() {
    if (const auto model = aggregate_->GetActiveModel().GetOrElse(nullptr)) {
        const auto config = aggregate_->GetConfig(model->Identifier()).GetOrElse(nullptr);
        const std::vector<std::string> none;
        // With no config the list is empty, so any active daily task with a definition counts as
        // stray and the chain is replaced.
        const auto& chainTasks = config ? config->Tasks() : none;
        bool stray = false;
        for (const std::string& activeId : taskController_->GetActiveTasks()) {
            const auto definition = taskSettingsAggregate_->GetTaskConfig(activeId).GetOrElse(nullptr);
            // Tasks without a definition and tasks of other chain types are ignored. If the chain
            // lists A1 and A2 and the daily task B1 is active, B1 sets the flag.
            stray = stray || (definition && definition->ChainType == TaskChainType::Daily &&
                              !ListsIgnoringCase(chainTasks, definition->GetId()));
        }
        if (!stray) {
            return;
        }
        CleanRecordsOfModelsTasks(model->Identifier());
        Commands::ClearDailyTaskCommand clear(model->Identifier());
        gameSaveController_->ModifySave(clear, true);
    }
    // Reached with no active chain or after clearing a broken one. The result may be null when no
    // setting is left for today, and then nothing starts.
    StartDailyTaskChain(aggregate_->GetRandomTodaysSettingThatHasNotBeenStarted());
}

void DailyTaskController::StartDailyTaskChain(const std::shared_ptr<const IDailyTaskDataConfig>& setting) {
    if (!setting) {
        return;
    }
    // The type is needed by AcceptTaskChain below. Checking it before the save is modified keeps a
    // chain with no tasks, or with an undefined first task, from being recorded.
    const std::string chain = FirstTaskType(*setting);
    if (chain.empty()) {
        // Not eligible in the first place; reported where eligibility is decided.
        return;
    }
    // Has to come before the chain is saved and started, because the signals name the very tasks
    // that are about to run.
    ClearTasksOfType(*setting);
    Commands::StartDailyTaskChainCommand start(factory_->CreateModelFromSetting(*setting));
    gameSaveController_->ModifySave(start, true);
    taskController_->AcceptTaskChain(chain);
    // Only the first task of the chain is started; the chain itself was accepted in the line
    // before. Tasks() is not empty here, since FirstTaskType returned a type.
    taskManager_->StartTask(setting->Tasks().front());
}

// Builds the ids from the type and a level counted from 1: type "Bake" with three tasks fires for
// Bake1, Bake2 and Bake3. This covers ids by pattern, while CleanRecordsOfModelsTasks uses the ids
// listed in the config.
void DailyTaskController::ClearTasksOfType(const IDailyTaskDataConfig& setting) {
    const std::string name = FirstTaskType(setting);
    for (std::size_t level = 1; level <= setting.Tasks().size(); ++level) {
        signalBus_->TryFire(Gameplay::Tasks::TaskDiscardedSignal(name + std::to_string(level)));
    }
}

// Removes the tasks first and the chain's own record last. Without a config the type is unknown,
// so DeleteTasksOfType is skipped, but the record is still cleared.
void DailyTaskController::DeleteModel(const std::string& identifier) {
    CleanRecordsOfModelsTasks(identifier);
    if (const auto config = aggregate_->GetConfig(identifier).GetOrElse(nullptr)) {
        if (const std::string chain = FirstTaskType(*config); !chain.empty()) {
            taskManager_->DeleteTasksOfType(chain);
        }
    }
    Commands::ClearDailyTaskCommand clear(identifier);
    gameSaveController_->ModifySave(clear, true);
}

void DailyTaskController::CleanRecordsOfModelsTasks(const std::string& identifier) {
    const auto config = aggregate_->GetConfig(identifier).GetOrElse(nullptr);
    std::vector<std::string> chainTasks;
    if (config) {
        chainTasks = config->Tasks();
        for (const std::string& id : chainTasks) {
            signalBus_->TryFire(Gameplay::Tasks::TaskDiscardedSignal(id));
        }
    }
    // The predicate picks daily tasks that are not in this chain; the chain's own tasks are left
    // to DeleteTasksOfType in DeleteModel. With no config the list is empty and the predicate
    // matches every daily task. Other chain types never match.
    taskManager_->DeleteAllTasks([chainTasks](const TaskData& task) {
        return task.ChainType == TaskChainType::Daily && !ListsIgnoringCase(chainTasks, task.GetId());
    });
}

// The first task stands for the whole chain, so its tasks are expected to share one type. An empty
// string means no tasks or no definition, and callers test for it before using the type.
std::string DailyTaskController::FirstTaskType(const IDailyTaskDataConfig& config) const {
    if (config.Tasks().empty()) {
        return {};
    }
    const auto definition = taskSettingsAggregate_->GetTaskConfig(config.Tasks().front()).GetOrElse(nullptr);
    return definition ? definition->Type() : std::string();
}

}  // namespace Tarnwick::Quillmoor::DailyTasks
