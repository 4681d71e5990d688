/*
 * Wires the social network into the container and registers the templates of its two screens. Each
 * service is bound as a single shared instance, so the script commands, which ask for the concrete
 * controller and the concrete local network, act on the same objects that the rest of the game
 * reaches through interfaces.
 */
#include "Quillmoor/Facebook/FacebookInstaller.h"

#include "Platform/Di/Container.h"
#include "Platform/Services/SocialNetwork/LocalSocialNetwork.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/CanvasGroup.h"
#include "Quillmoor/Facebook/FacebookController.h"
#include "Quillmoor/Facebook/FacebookDefaultImplementation.h"
#include "Quillmoor/Facebook/FacebookScriptCommands.h"
#include "Quillmoor/Facebook/UI/FacebookConnectSuccessUIRoot.h"
#include "Quillmoor/Facebook/UI/FacebookConnectUIRoot.h"
#include "Quillmoor/GameSave/IGameSaveController.h"
#include "Quillmoor/OnlinePlay/IOnlinePlayModel.h"
#include "Quillmoor/OnlinePlay/IOnlinePlayService.h"
#include "Quillmoor/OnlinePlay/Networking/NetworkAggregate.h"
#include "Quillmoor/PlayerLoop/IApplicationPauseChangedEngineEventMediator.h"
#include "Quillmoor/UI/Core/IUIRootController.h"
#include "Quillmoor/UIBlock/IUIBlockController.h"

namespace Tarnwick::Quillmoor::Facebook {

void FacebookInstaller::InstallBindings(Platform::Di::Container& container) {
    // Bound under its own type as well, because FacebookScriptCommands injects the concrete class.
    container.BindInterfacesAndSelfTo<FacebookController>().AsSingle();
    container.BindInterfacesTo<FacebookDefaultImplementation>().AsSingle();
    // The SDK is the local stand-in on every platform this program builds for.
    container
        .Bind<Platform::Services::SocialNetwork::ISocialNetworkSdk,
              Platform::Services::SocialNetwork::LocalSocialNetwork>()
        .To<Platform::Services::SocialNetwork::LocalSocialNetwork>()
        .AsSingle();
    // Created eagerly: the commands exist only once its Initialize has run.
    container.BindInterfacesTo<FacebookScriptCommands>().AsSingle().NonLazy();
    UI::FacebookConnectUIRoot::RegisterTemplate();
    UI::FacebookConnectSuccessUIRoot::RegisterTemplate();
}

}  // namespace Tarnwick::Quillmoor::Facebook
