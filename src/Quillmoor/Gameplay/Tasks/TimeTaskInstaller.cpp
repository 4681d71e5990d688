/*
 * Registers the shipment classes with the container, one shared instance of each. The controller
 * and the aggregate are bound under their own types, the analytics and the script commands under
 * their interfaces.
 */
#include "Quillmoor/Gameplay/Tasks/TimeTaskInstaller.h"

#include "Platform/Di/Container.h"
#include "Quillmoor/Analytics/IAnalyticsController.h"
#include "Quillmoor/GameSave/IGameSaveController.h"
#include "Quillmoor/Gameplay/Ads/IAdLimitController.h"
#include "Quillmoor/Gameplay/Tasks/ITaskManager.h"
#include "Quillmoor/Gameplay/Tasks/ITaskSettingsAggregate.h"
#include "Quillmoor/Gameplay/Tasks/ShipmentScriptCommands.h"
#include "Quillmoor/Gameplay/Tasks/ShipmentsAnalyticsController.h"
#include "Quillmoor/Gameplay/Tasks/TimeTaskAggregate.h"
#include "Quillmoor/Gameplay/Tasks/TimeTaskController.h"
#include "Quillmoor/PlayerLevel/IPlayerLevelAggregate.h"
#include "Quillmoor/Time/ITimeController.h"

namespace Tarnwick::Quillmoor::Gameplay::Tasks {

void TimeTaskInstaller::InstallBindings(Platform::Di::Container& container) {
    // The container also has to supply the controller's other dependencies, such as ITaskManager
    // and IAdLimitController, which are not bound here.
    container.Bind<TimeTaskController>().AsSingle();
    container.Bind<TimeTaskAggregate>().AsSingle();
    container.BindInterfacesTo<ShipmentsAnalyticsController>().AsSingle();
    // NonLazy has it created without waiting for another class to ask for it.
    container.BindInterfacesTo<ShipmentScriptCommands>().AsSingle().NonLazy();
}

}  // namespace Tarnwick::Quillmoor::Gameplay::Tasks
