/*
 * Registers the friend list's services in the container, one shared instance of each, and then
 * runs the installer of the friends cheats.
 */
#include "Quillmoor/Social/SocialInstaller.h"

#include "Platform/Di/Container.h"
#include "Quillmoor/Facebook/IFacebookController.h"
#include "Quillmoor/OnlinePlay/IOnlinePlayController.h"
#include "Quillmoor/Social/Cheats/FriendsCheatsInstaller.h"
#include "Quillmoor/Social/FriendsController.h"
#include "Quillmoor/Social/FriendsDumpCommand.h"
#include "Quillmoor/Social/GameShareLinkFactory.h"
#include "Quillmoor/Social/GetSocial/IGetSocialController.h"
#include "Quillmoor/Social/SocialModel.h"
#include "Quillmoor/Time/ITimeController.h"

namespace Tarnwick::Quillmoor::Social {

void SocialInstaller::InstallBindings(Platform::Di::Container& container) {
    // Bound by its interfaces only, so users ask for the interface and not for FriendsController.
    container.BindInterfacesTo<FriendsController>().AsSingle();
    container.Bind<SocialModel>().AsSingle();
    container.Bind<GameShareLinkFactory>().AsSingle();
    // NonLazy creates the command with the container; otherwise it would wait until something
    // asked for it.
    container.BindInterfacesTo<FriendsDumpCommand>().AsSingle().NonLazy();
    container.Install<FriendsCheatsInstaller>();
}

}  // namespace Tarnwick::Quillmoor::Social
