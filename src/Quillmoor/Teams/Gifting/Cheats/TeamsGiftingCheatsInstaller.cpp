#include "Quillmoor/Teams/Gifting/Cheats/TeamsGiftingCheatsInstaller.h"

#include "Platform/Di/Container.h"
#include "Quillmoor/Teams/Gifting/Cheats/TeamsGiftingDebugControl.h"
#include "Quillmoor/Teams/Gifting/Cheats/TeamsGiftingDebugControlView.h"
#include "Quillmoor/Teams/Gifting/Cheats/TeamsGiftingDebugControlViewTemplateProvider.h"
#include "Quillmoor/Teams/Gifting/ITeamsGiftingController.h"

namespace Tarnwick::Quillmoor::Teams::Gifting {

void InstallTeamsGiftingCheats(Platform::Di::Container& container) {
    TeamsGiftingDebugControlView::RegisterTemplate();
    container.BindInterfacesTo<TeamsGiftingDebugControlViewTemplateProvider>().AsSingle();
    container.BindInterfacesTo<TeamsGiftingDebugControl>().AsSingle();
}

}  // namespace Tarnwick::Quillmoor::Teams::Gifting
