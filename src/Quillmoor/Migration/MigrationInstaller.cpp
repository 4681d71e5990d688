/*
 * Registers what the start-up migration needs: the controller with its list of steps, and the
 * online-play classes that deal with the legacy player state. The controller's Inject alias names
 * the command list as its one dependency, so both bindings belong together.
 */
#include "Quillmoor/Migration/MigrationInstaller.h"

#include "Platform/Di/Container.h"
#include "Quillmoor/GameSave/Serialization/IPlayerSaveDeviceStorageController.h"
#include "Quillmoor/Migration/MigrationCommandFactory.h"
#include "Quillmoor/Migration/MigrationController.h"
#include "Quillmoor/OnlinePlay/Migration/ConnectionFailurePrompt.h"
#include "Quillmoor/OnlinePlay/Migration/IConnectionFailurePrompt.h"
#include "Quillmoor/OnlinePlay/Migration/ILegacyPlayerStateStorage.h"
#include "Quillmoor/OnlinePlay/Migration/LegacyPlayerStatePlayerStateMigrationController.h"
#include "Quillmoor/OnlinePlay/Migration/OnlinePlayLegacyPlayerStateStorage.h"

namespace Tarnwick::Quillmoor::Migration {

void MigrationInstaller::InstallBindings(Platform::Di::Container& container) {
    container.Bind<MigrationController>().AsSingle();
    // The list is only an alias for a vector, so its contents have to come from the factory;
    // constructing the type by itself would give a list with no steps.
    container.Bind<MigrationCommandList>()
        .FromMethod([] { return MigrationCommandFactory().Create(); })
        .AsSingle();
    // The legacy conversion runs in the same start step as the migrations.
    container.BindInterfacesTo<OnlinePlay::LegacyPlayerStatePlayerStateMigrationController>().AsSingle();
    // Storage and prompt are bound by interface, so another implementation can be swapped in here
    // without changes to the classes that ask for them.
    container.Bind<OnlinePlay::ILegacyPlayerStateStorage>()
        .To<OnlinePlay::OnlinePlayLegacyPlayerStateStorage>()
        .AsSingle();
    container.Bind<OnlinePlay::IConnectionFailurePrompt>()
        .To<OnlinePlay::ConnectionFailurePrompt>()
        .AsSingle();
}

}  // namespace Tarnwick::Quillmoor::Migration
