/*
 * Registers the online-play services with the dependency container so that each is built from the
 * interfaces or types it asks for. The bindings made here are single instances, which is what lets
 * OnlinePlayService and its callers share one OnlinePlayModel and so one client and one session.
 * Besides the container, the method fills the screen templates through static calls, and it hands
 * the server-state bindings to an installer of their own.
 */
#include "Quillmoor/OnlinePlay/OnlinePlayInstaller.h"

#include "Platform/Di/Container.h"
#include "Platform/Di/SignalBus.h"
#include "Platform/Services/Firebase/FirebaseRemoteConfig.h"
#include "Quillmoor/Analytics/IAnalyticsController.h"
#include "Quillmoor/BuildPipeline/BuildInfoProvider.h"
#include "Quillmoor/Diagnostics/CrashlyticsInfoProvider.h"
#include "Quillmoor/Firebase/FirebaseClientModel.h"
#include "Quillmoor/OnlinePlay/AutoGameSaveConflictResolver.h"
#include "Quillmoor/OnlinePlay/Configurations/ConfigurationController.h"
#include "Quillmoor/OnlinePlay/Configurations/ConfigurationSettings.h"
#include "Quillmoor/OnlinePlay/DefaultGameSaveConflictResolver.h"
#include "Quillmoor/OnlinePlay/GameServerClientFactory.h"
#include "Quillmoor/OnlinePlay/ManualGameSaveConflictResolver.h"
#include "Quillmoor/OnlinePlay/NakamaTWDebugLogger.h"
#include "Quillmoor/OnlinePlay/OnlinePlayAnalyticsController.h"
#include "Quillmoor/OnlinePlay/OnlinePlayCloudDetailsAggregate.h"
#include "Quillmoor/OnlinePlay/OnlinePlayController.h"
#include "Quillmoor/OnlinePlay/OnlinePlayModel.h"
#include "Quillmoor/OnlinePlay/OnlinePlayService.h"
#include "Quillmoor/OnlinePlay/RemoteConfig/IRemoteConfig.h"
#include "Quillmoor/OnlinePlay/ServerConfigurationSerializer.h"
#include "Quillmoor/OnlinePlay/ServerStateSynchronizing/ServerStateInstaller.h"
#include "Quillmoor/OnlinePlay/UI/VersionMismatch/VersionMismatchUIRoot.h"
#include "Quillmoor/PlayerProfile/PlayerProfilesController.h"
#include "Quillmoor/PlayerProfile/PlayerProfilesService.h"
#include "Quillmoor/SaveSelector/SaveSelectorUIRoot.h"
#include "Quillmoor/UI/Core/IUIRootController.h"

namespace Tarnwick::Quillmoor::OnlinePlay {

void OnlinePlayInstaller::InstallBindings(Platform::Di::Container& container) {
    // Reached through IOnlinePlayService, the one interface the class lists. Its constructor also
    // asks for FirebaseClientModel, CrashlyticsInfoProvider and IUIRootController, which the
    // container has to supply from other bindings.
    container.BindInterfacesTo<OnlinePlayService>().AsSingle();
    // The condition limits this logger to the online-play service, which passes it on to the
    // client it creates. Another class asking for ILogger does not get it from this binding.
    container.Bind<Platform::Services::GameServer::ILogger>()
        .To<NakamaTWDebugLogger>()
        .AsSingle()
        .WhenInjectedInto<IOnlinePlayService>();
    container.BindInterfacesTo<GameServerClientFactory>().AsSingle();
    container.BindInterfacesTo<OnlinePlayController>().AsSingle();
    container.BindInterfacesTo<OnlinePlayAnalyticsController>().AsSingle();
    container.BindInterfacesTo<AutoGameSaveConflictResolver>().AsSingle();
    container.BindInterfacesTo<DefaultGameSaveConflictResolver>().AsSingle();
    container.BindInterfacesTo<ManualGameSaveConflictResolver>().AsSingle();
    // Templates are registered by static calls and not through the container, so they take effect
    // when this method runs, before a screen can be built from them.
    UI::VersionMismatch::VersionMismatchUIRoot::RegisterTemplate();
    SaveSelector::SaveSelectorUIRoot::RegisterTemplate();
    container.BindInterfacesTo<OnlinePlayModel>().AsSingle();
    // Bound by its concrete type because OnlinePlayService names that type, not an interface, in
    // its Inject list.
    container.Bind<OnlinePlayCloudDetailsAggregate>().AsSingle();
    // Bound both ways, so it can be asked for by interface or by class and is still one instance.
    container.BindInterfacesAndSelfTo<ConfigurationController>().AsSingle();
    container.Bind<ConfigurationSettings>().AsSingle();
    container.Bind<ServerConfigurationSerializer>().AsSingle();
    // The legacy-save migration controller comes here with the save migrations.
    container.Install<ServerStateInstaller>();
    container.BindInterfacesTo<PlayerProfile::PlayerProfilesController>().AsSingle();
    container.BindInterfacesTo<PlayerProfile::PlayerProfilesService>().AsSingle();
}

}  // namespace Tarnwick::Quillmoor::OnlinePlay
