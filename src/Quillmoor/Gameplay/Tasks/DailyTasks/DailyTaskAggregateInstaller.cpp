/*
 * Binds the daily aggregate in the container under the interfaces it lists, as one shared
 * instance.
 */
#include "Quillmoor/Gameplay/Tasks/DailyTasks/DailyTaskAggregateInstaller.h"

#include "Platform/Di/Container.h"
#include "Quillmoor/GameSave/IGameSaveController.h"
#include "Quillmoor/Gameplay/Tasks/DailyTasks/DailyTaskAggregate.h"
#include "Quillmoor/Gameplay/Tasks/DailyTasks/DailyTaskConfig.h"
#include "Quillmoor/Gameplay/Tasks/ITaskSettingsAggregate.h"
#include "Quillmoor/PlayerLevel/IPlayerLevelAggregate.h"
#include "Quillmoor/Time/ITimeController.h"

namespace Tarnwick::Quillmoor::Gameplay::Tasks::DailyTasks {

void DailyTaskAggregateInstaller::InstallBindings(Platform::Di::Container& container) {
    // One instance matters beyond cost: the aggregate remembers which unusable configs it has
    // reported, and a second one would report them again.
    container.BindInterfacesTo<DailyTaskAggregate>().AsSingle();
}

}  // namespace Tarnwick::Quillmoor::Gameplay::Tasks::DailyTasks
