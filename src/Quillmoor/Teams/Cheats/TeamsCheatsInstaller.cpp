/*
 * Registers the teams cheats with the container, one shared instance of each, under the interfaces
 * that each class lists. The controllers these cheats take in their constructors are not bound
 * here, so the container must get them from another installer.
 */
#include "Quillmoor/Teams/Cheats/TeamsCheatsInstaller.h"

#include "Platform/Di/Container.h"
#include "Quillmoor/GameSave/IGameSaveController.h"
#include "Quillmoor/Teams/Cheats/ClearTeamsSave.h"
#include "Quillmoor/Teams/Cheats/ForceEnableTeamsFeatureCheat.h"
#include "Quillmoor/Teams/Cheats/ShowTeamsSearchAndCreateUIRootCheat.h"
#include "Quillmoor/Teams/Cheats/UpdateTeamsStateCheat.h"
#include "Quillmoor/Teams/ITeamsEnergyWaveController.h"
#include "Quillmoor/Teams/ITeamsFlowController.h"
#include "Quillmoor/Teams/Timeline/ITeamsTimelineController.h"

namespace Tarnwick::Quillmoor::Teams {

void InstallTeamsCheats(Platform::Di::Container& container) {
    container.BindInterfacesTo<ForceEnableTeamsFeatureCheat>().AsSingle();
    container.BindInterfacesTo<ShowTeamsSearchAndCreateUIRootCheat>().AsSingle();
    container.BindInterfacesTo<ClearTeamsSave>().AsSingle();
    // The cheat's Inject list names the timeline and energy-wave controllers, so both must be
    // resolvable when it is created.
    container.BindInterfacesTo<UpdateTeamsStateCheat>().AsSingle();
}

}  // namespace Tarnwick::Quillmoor::Teams
