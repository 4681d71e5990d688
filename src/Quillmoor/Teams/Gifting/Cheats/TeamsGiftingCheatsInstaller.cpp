/*
 * Registers the gifting cheats: three stored switches, and a debug control that is shown through a
 * view built in code. The view's template goes to the engine's resources and not to the container,
 * so it is a plain static call among the bindings.
 */
#include "Quillmoor/Teams/Gifting/Cheats/TeamsGiftingCheatsInstaller.h"

#include "Platform/Di/Container.h"
#include "Quillmoor/Teams/Cheats/EnableOneHelpPerTeamGiftingHelpRequestCheat.h"
#include "Quillmoor/Teams/Cheats/ForceEnableTeamsGiftingFeatureCheat.h"
#include "Quillmoor/Teams/Cheats/ForceEnableTeamsGiftingSkipCooldownWithAdsCheat.h"
#include "Quillmoor/Teams/Gifting/Cheats/TeamsGiftingDebugControl.h"
#include "Quillmoor/Teams/Gifting/Cheats/TeamsGiftingDebugControlView.h"
#include "Quillmoor/Teams/Gifting/Cheats/TeamsGiftingDebugControlViewTemplateProvider.h"
#include "Quillmoor/Teams/Gifting/ITeamsGiftingController.h"

namespace Tarnwick::Quillmoor::Teams::Gifting {

void InstallTeamsGiftingCheats(Platform::Di::Container& container) {
    container.BindInterfacesTo<ForceEnableTeamsGiftingFeatureCheat>().AsSingle();
    container.BindInterfacesTo<ForceEnableTeamsGiftingSkipCooldownWithAdsCheat>().AsSingle();
    container.BindInterfacesTo<EnableOneHelpPerTeamGiftingHelpRequestCheat>().AsSingle();
    // Done before the provider is bound, so the template exists by the time anything can resolve
    // the provider. A repeated install does no harm, as the call skips a path already registered.
    TeamsGiftingDebugControlView::RegisterTemplate();
    container.BindInterfacesTo<TeamsGiftingDebugControlViewTemplateProvider>().AsSingle();
    // Needs an ITeamsGiftingController, which this function does not bind.
    container.BindInterfacesTo<TeamsGiftingDebugControl>().AsSingle();
}

}  // namespace Tarnwick::Quillmoor::Teams::Gifting
