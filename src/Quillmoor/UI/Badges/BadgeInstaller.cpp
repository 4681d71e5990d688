/*
 * Binds the badge controller under its interfaces as a single, so the screens share one registry.
 */
#include "Quillmoor/UI/Badges/BadgeInstaller.h"

#include "Platform/Di/Container.h"
#include "Quillmoor/UI/Badges/BadgeController.h"

namespace Tarnwick::Quillmoor::UI::Badges {

void BadgeInstaller::InstallBindings(Platform::Di::Container& container) {
    container.BindInterfacesTo<BadgeController>().AsSingle();
}

}  // namespace Tarnwick::Quillmoor::UI::Badges
