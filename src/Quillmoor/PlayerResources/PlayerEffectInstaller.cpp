/*
 * Binds the unlimited-energy aggregate and its controller as singles and declares the signal that
 * goes with them, on the container it is given. It only registers: no effect is started here.
 */
#include "Quillmoor/PlayerResources/PlayerEffectInstaller.h"

#include "Platform/Di/Container.h"
#include "Platform/Di/SignalBus.h"
#include "Quillmoor/GameSave/IGameSaveController.h"
#include "Quillmoor/PlayerResources/UnlimitedEnergyEffectAggregate.h"
#include "Quillmoor/PlayerResources/UnlimitedEnergyEffectChangedSignal.h"
#include "Quillmoor/PlayerResources/UnlimitedEnergyEffectController.h"
#include "Quillmoor/Time/ITimeController.h"

namespace Tarnwick::Quillmoor::PlayerResources {

void PlayerEffectInstaller::InstallBindings(Platform::Di::Container& container) {
    container.Bind<UnlimitedEnergyEffectAggregate>().AsSingle();
    container.Bind<UnlimitedEnergyEffectController>().AsSingle();
    container.DeclareSignal<Signals::UnlimitedEnergyEffectChangedSignal>();
}

}  // namespace Tarnwick::Quillmoor::PlayerResources
