/*
 * Registers the services that answer for balances, energy and rewards as singles in the container
 * it is given. Some are bound through their interfaces, others also under their own class, which
 * decides what a consumer may ask for.
 */
#include "Quillmoor/PlayerResources/PlayerResourcesInstaller.h"

#include "Platform/Di/Container.h"
#include "Quillmoor/GameSave/IGameSaveController.h"
#include "Quillmoor/PlayerResources/BalancesDumpCommand.h"
#include "Quillmoor/PlayerResources/EnergyController.h"
#include "Quillmoor/PlayerResources/IPlayerResourceProvider.h"
#include "Quillmoor/PlayerResources/PlayerResourceProvider.h"
#include "Quillmoor/PlayerResources/Rewards/ApplyPlayerRewardCommand.h"
#include "Quillmoor/PlayerResources/Rewards/NativePlayerRewardManager.h"
#include "Quillmoor/Time/ITimeController.h"

namespace Tarnwick::Quillmoor::PlayerResources {

void PlayerResourcesInstaller::InstallBindings(Platform::Di::Container& container) {
    container.BindInterfacesTo<EnergyController>().AsSingle();
    container.Bind<IPlayerResourceProvider>().To<PlayerResourceProvider>().AsSingle();
    // NonLazy asks for the command to be created up front, without waiting for something to
    // request it.
    container.BindInterfacesAndSelfTo<BalancesDumpCommand>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<NativePlayerRewardManager>().AsSingle();
    // Also the rewards payer of the shop's bundles and the store's purchases.
    container.BindInterfacesAndSelfTo<ApplyPlayerRewardCommand>().AsSingle();
}

}  // namespace Tarnwick::Quillmoor::PlayerResources
