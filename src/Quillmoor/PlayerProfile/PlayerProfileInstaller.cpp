/*
 * Registers the player-profile feature with a dependency-injection container: settings read from a
 * build resource, the aggregate, the controller and account service behind their interfaces, two
 * display-name signals and three screen templates. It all happens in one InstallBindings call. The
 * settings binding carries its own factory, while the account service names its constructor
 * arguments in its Inject alias.
 */
#include "Quillmoor/PlayerProfile/PlayerProfileInstaller.h"

#include <memory>

#include "Platform/Di/Container.h"
#include "Platform/Di/InjectContext.h"
#include "Platform/Di/SignalBus.h"
#include "Quillmoor/Analytics/IPlayerAnalyticsController.h"
#include "Quillmoor/GameSave/IGameSaveController.h"
#include "Quillmoor/OnlinePlay/IOnlinePlayController.h"
#include "Quillmoor/OnlinePlay/IOnlinePlayModel.h"
#include "Quillmoor/OnlinePlay/IOnlinePlayService.h"
#include "Quillmoor/PlayerProfile/PlayerProfileAggregate.h"
#include "Quillmoor/PlayerProfile/PlayerProfileController.h"
#include "Quillmoor/PlayerProfile/PlayerProfileService.h"
#include "Quillmoor/PlayerProfile/PlayerProfileSettings.h"
#include "Quillmoor/PlayerProfile/StartUpdatingDisplayNameSignal.h"
#include "Quillmoor/PlayerProfile/StopUpdatingDisplayNameSignal.h"
#include "Quillmoor/PlayerProfile/UI/PlayerProfileAvatarPickerUIRoot.h"
#include "Quillmoor/PlayerProfile/UI/PlayerProfileTownNameChangeUIRoot.h"
#include "Quillmoor/PlayerProfile/UI/PlayerProfileUIRoot.h"
#include "Quillmoor/PlayerResources/IPlayerResourceProvider.h"
#include "Quillmoor/PlayerResources/IResourceController.h"
#include "Quillmoor/Root/IGameContextController.h"
#include "Quillmoor/Time/ITimeProvider.h"
#include "Quillmoor/Transaction/ITransactionEventFactory.h"
#include "Quillmoor/UI/Core/IUIRootController.h"
#include "Quillmoor/UIBlock/IUIBlockController.h"
#include "Quillmoor/VIP/IVIPController.h"

namespace Tarnwick::Quillmoor::PlayerProfile {

void PlayerProfileInstaller::InstallBindings(Platform::Di::Container& container) {
    // The settings need a factory because they come from PlayerProfileSettings::Load and not from
    // a bare constructor. Load returns default values on failure, so a missing resource still
    // gives the container a non-null object.
    container.Bind<PlayerProfileSettings>()
        .FromMethod([](const Platform::Di::InjectContext&) {
            return std::make_shared<PlayerProfileSettings>(
                PlayerProfileSettings::Load(PlayerProfileSettingsPath));
        })
        .AsSingle();
    container.Bind<PlayerProfileAggregate>().AsSingle();
    container.BindInterfacesTo<PlayerProfileController>().AsSingle();
    // The service is offered as IPlayerProfileService, the one type in its Interfaces alias.
    container.BindInterfacesTo<PlayerProfileService>().AsSingle();
    container.DeclareSignal<StartUpdatingDisplayNameSignal>();
    container.DeclareSignal<StopUpdatingDisplayNameSignal>();
    PlayerProfileUIRoot::RegisterTemplate();
    PlayerProfileTownNameChangeUIRoot::RegisterTemplate();
    PlayerProfileAvatarPickerUIRoot::RegisterTemplate();
}

}  // namespace Tarnwick::Quillmoor::PlayerProfile
