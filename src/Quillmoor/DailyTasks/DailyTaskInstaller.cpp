/*
 * Wires the daily chains into the container: their settings, queries, factory, controller and
 * signals. The settings are read from a JSON resource by LoadConfig, which answers a failure with
 * defaults, so whoever resolves them gets an object either way. A press of the complete button
 * travels as a signal and is routed to the controller through its interface, which keeps the card
 * and the controller independent of each other.
 */
#include "Quillmoor/DailyTasks/DailyTaskInstaller.h"

#include <string>

#include "Common/Logging/TWDebug.h"
#include "Platform/Di/Container.h"
#include "Platform/Di/SignalBus.h"
#include "Platform/Engine/Resources.h"
#include "Platform/Json/JsonSerializer.h"
#include "Quillmoor/DailyTasks/DailyTaskController.h"
#include "Quillmoor/DailyTasks/IDailyTaskViewController.h"
#include "Quillmoor/GameSave/IGameSaveController.h"
#include "Quillmoor/Gameplay/Tasks/DailyTaskCompleteButtonPressSignal.h"
#include "Quillmoor/Gameplay/Tasks/DailyTasks/DailyTaskAggregateInstaller.h"
#include "Quillmoor/Gameplay/Tasks/DailyTasks/DailyTaskConfig.h"
#include "Quillmoor/Gameplay/Tasks/DailyTasks/DailyTaskFactory.h"
#include "Quillmoor/Gameplay/Tasks/DailyTasks/DailyTaskScriptCommands.h"
#include "Quillmoor/Gameplay/Tasks/DailyTasks/IDailyTaskAggregate.h"
#include "Quillmoor/Gameplay/Tasks/ITaskController.h"
#include "Quillmoor/Gameplay/Tasks/ITaskManager.h"
#include "Quillmoor/Gameplay/Tasks/ITaskSettingsAggregate.h"
#include "Quillmoor/Gameplay/Tasks/ITasksAnalyticsController.h"
#include "Quillmoor/Gameplay/Tasks/OnDailyTasksUnlockedSignal.h"
#include "Quillmoor/Gameplay/Tasks/TaskDiscardedSignal.h"
#include "Quillmoor/Haptics/IHapticsController.h"
#include "Quillmoor/PlayerLevel/IPlayerLevelAggregate.h"
#include "Quillmoor/PlayerResources/Rewards/IPlayerRewardManager.h"
#include "Quillmoor/Time/ITimeController.h"

namespace Tarnwick::Quillmoor::DailyTasks {

using Gameplay::Tasks::DailyTasks::DailyTaskConfig;

std::shared_ptr<DailyTaskConfig> DailyTaskInstaller::LoadConfig() {
    const std::string path(DailyTaskConfigPath);
    const auto text = Platform::Engine::Resources::LoadText(path);
    // Two failures are told apart: no resource at all, and a resource whose text does not parse.
    // They log different messages but end in the same defaults, so the game runs on without the
    // file.
    if (!text) {
        TWDebug::LogError("The daily task settings \"" + path +
                          "\" are missing; daily chains open at level " +
                          std::to_string(DailyTaskConfig::DefaultUnlockLevel));
        return std::make_shared<DailyTaskConfig>();
    }
    // The parser reports failure through its result, and Value() is taken only after Ok() has been
    // checked.
    auto read = Platform::Json::FromJson<DailyTaskConfig>(*text);
    if (!read.Ok()) {
        TWDebug::LogError("The daily task settings \"" + path + "\" could not be read (" +
                          read.Error().ToString() + "); daily chains open at level " +
                          std::to_string(DailyTaskConfig::DefaultUnlockLevel));
        return std::make_shared<DailyTaskConfig>();
    }
    return std::make_shared<DailyTaskConfig>(std::move(read.Value()));
}

void DailyTaskInstaller::InstallBindings(Platform::Di::Container& container) {
    // Loading is deferred to a method, and AsSingle shares one instance, so the controller's
    // queries and other users see the same settings.
    container.Bind<DailyTaskConfig>().FromMethod([] { return LoadConfig(); }).AsSingle();
    container.Install<Gameplay::Tasks::DailyTasks::DailyTaskAggregateInstaller>();
    // Bound by its interfaces, so other code asks for IDailyTaskController and not for the class.
    container.BindInterfacesTo<DailyTaskController>().AsSingle();
    container.Bind<Gameplay::Tasks::DailyTasks::DailyTaskFactory>().AsSingle();
    // The signals are declared before the binding below refers to one of them. TaskDiscardedSignal
    // is fired by the controller and the button signal by the card.
    container.DeclareSignal<Gameplay::Tasks::TaskDiscardedSignal>();
    container.DeclareSignal<Gameplay::Tasks::DailyTaskCompleteButtonPressSignal>();
    container.DeclareSignal<Gameplay::Tasks::OnDailyTasksUnlockedSignal>();
    // FromResolve takes the controller from the container, so the press reaches the shared
    // instance with its running-completion flag and not a fresh one.
    container.BindSignal<Gameplay::Tasks::DailyTaskCompleteButtonPressSignal>()
        .ToMethod<IDailyTaskController>(
            [](IDailyTaskController& controller,
               const Gameplay::Tasks::DailyTaskCompleteButtonPressSignal& signal) {
                controller.DailyTaskCompleteButtonPressSignalHandler(signal);
            })
        .FromResolve();
    // NonLazy because the commands must exist even if no other object asks for them.
    container.BindInterfacesTo<Gameplay::Tasks::DailyTasks::DailyTaskScriptCommands>().AsSingle().NonLazy();
}

}  // namespace Tarnwick::Quillmoor::DailyTasks
