/*
 * Registers the template of the debug text screen the friends cheat shows, then binds the cheat
 * under its interfaces as one shared instance in the container.
 */
#include "Quillmoor/Social/Cheats/FriendsCheatsInstaller.h"

#include "Platform/Di/Container.h"
#include "Quillmoor/Cheats/DebugUI/DebugTextFieldUIRoot.h"
#include "Quillmoor/Social/Cheats/ShowFriendsDebugCheat.h"
#include "Quillmoor/Social/IFriendsController.h"
#include "Quillmoor/UI/Core/IUIRootController.h"

namespace Tarnwick::Quillmoor::Social {

void InstallFriendsCheats(Platform::Di::Container& container) {
    Cheats::DebugUI::DebugTextFieldUIRoot::RegisterTemplate();
    container.BindInterfacesTo<ShowFriendsDebugCheat>().AsSingle();
}

}  // namespace Tarnwick::Quillmoor::Social
