#include "Quillmoor/Analytics/AnalyticsInstaller.h"

#include "Platform/Di/Container.h"
#include "Quillmoor/Analytics/AnalyticsController.h"
#include "Quillmoor/Analytics/Google/StandInGoogleAnalyticsController.h"
#include "Quillmoor/UI/Core/UIAnalyticsController.h"

namespace Tarnwick::Quillmoor::Analytics {

void AnalyticsInstaller::InstallBindings(Platform::Di::Container& container) {
    container.BindInterfacesAndSelfTo<AnalyticsController>().AsSingle();
    container.BindInterfacesAndSelfTo<Google::StandInGoogleAnalyticsController>().AsSingle();
    container.BindInterfacesTo<UI::UIAnalyticsController>().AsSingle();
}

}  // namespace Tarnwick::Quillmoor::Analytics
