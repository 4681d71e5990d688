#include "Quillmoor/Privacy/PrivacyInstaller.h"

#include "Platform/Di/Container.h"
#include "Quillmoor/Analytics/ATTAnalyticsController.h"
#include "Quillmoor/Analytics/IAnalyticsController.h"
#include "Quillmoor/Privacy/GDPRController.h"
#include "Quillmoor/Privacy/GDPRUIRoot.h"
#include "Quillmoor/UI/Core/IUIAnalyticsController.h"
#include "Quillmoor/UI/Core/IUIRootController.h"

namespace Tarnwick::Quillmoor::Privacy {

void PrivacyInstaller::InstallBindings(Platform::Di::Container& container) {
    GDPRUIRoot::RegisterTemplate();
    container.BindInterfacesTo<GDPRController>().AsSingle();
    container.BindInterfacesTo<Analytics::ATTAnalyticsController>().AsSingle();
}

}  // namespace Tarnwick::Quillmoor::Privacy
