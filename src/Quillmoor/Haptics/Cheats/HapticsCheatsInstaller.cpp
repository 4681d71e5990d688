/*
 * Binds the haptics debug control and its view's template provider, and registers the view's
 * template.
 */
#include "Quillmoor/Haptics/HapticsCheatsInstaller.h"

#include "Platform/Di/Container.h"
#include "Quillmoor/Haptics/Cheats/HapticsDebugControl.h"
#include "Quillmoor/Haptics/Cheats/HapticsDebugControlView.h"
#include "Quillmoor/Haptics/Cheats/HapticsDebugControlViewTemplateProvider.h"
#include "Quillmoor/Haptics/IHapticsController.h"

namespace Tarnwick::Quillmoor::Haptics {

void InstallHapticsCheats(Platform::Di::Container& container) {
    // Registered before the provider is bound, so the path the provider names already has a
    // template behind it.
    HapticsDebugControlView::RegisterTemplate();
    container.BindInterfacesTo<HapticsDebugControlViewTemplateProvider>().AsSingle();
    container.BindInterfacesTo<HapticsDebugControl>().AsSingle();
}

}  // namespace Tarnwick::Quillmoor::Haptics
